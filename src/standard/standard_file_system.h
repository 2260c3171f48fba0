#pragma once
// Files through the standard library, for the Linux builds of the benchmarks and kursomat-check.
// On Windows an open file here would keep its writer from renaming over it: the Windows builds
// use windows::LocalFileSystem, which shares delete.

#include "ports/file_system.h"

namespace kursomat {

class StandardFileSystem final : public FileSystem {
public:
    explicit StandardFileSystem(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path ProgramFolder() override { return folder_; }
    bool FileExists(const std::filesystem::path& path) override;
    bool CreateEmptyIfMissing(const std::filesystem::path& path) override;
    std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) override;
    std::optional<std::string> ReadFileAsTold(
        const std::filesystem::path& path,
        const std::function<ReadMore(std::string_view bytesSoFar)>& more) override;
    Replacement ReplaceWholeFile(const std::filesystem::path& path,
                                 std::string_view bytes) override;
    Restoration RestoreReplacement(const std::filesystem::path& path) override;

private:
    std::filesystem::path folder_;
};

}  // namespace kursomat
