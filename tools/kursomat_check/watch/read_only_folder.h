#pragma once
// The folder watch follows, as a run of the program would find it, and never written: where a
// run would create a missing file empty, this folder only remembers doing so, and the file reads
// as empty until a real one stands there again.

#include <set>

#include "ports/file_system.h"

namespace kursomat::check {

class ReadOnlyFolder final : public FileSystem {
public:
    ReadOnlyFolder(FileSystem& files, std::filesystem::path folder)
        : files_(files), folder_(std::move(folder)) {}

    std::filesystem::path ProgramFolder() override { return folder_; }
    bool FileExists(const std::filesystem::path& path) override;
    bool CreateEmptyIfMissing(const std::filesystem::path& path) override;
    std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) override;
    std::optional<std::string> ReadFileAsTold(
        const std::filesystem::path& path,
        const std::function<ReadMore(std::string_view bytesSoFar)>& more) override;
    // Never written: refused, as a read-only folder would.
    Replacement ReplaceWholeFile(const std::filesystem::path& path,
                                 std::string_view bytes) override;
    // Never written, so nothing is ever kept to restore.
    Restoration RestoreReplacement(const std::filesystem::path& path) override;

private:
    bool StandsInForMissing(const std::filesystem::path& path);

    FileSystem& files_;
    std::filesystem::path folder_;
    std::set<std::filesystem::path> created_;
};

}  // namespace kursomat::check
