/*
 * Gives benchmarks a FileSystem whose program folder is fixed at construction and handed back
 * unchanged. FileExists, CreateEmptyIfMissing and ReadWholeFile use the caller's path as it stands
 * and do not join it to that folder.
 */
#pragma once
// Files through the standard library, for the Linux benchmarks.

#include "platform/file_system.h"

namespace kursomat::bench {

class StdFileSystem final : public FileSystem {
public:
    explicit StdFileSystem(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path ProgramFolder() override { return folder_; }
    bool FileExists(const std::filesystem::path& path) override;
    bool CreateEmptyIfMissing(const std::filesystem::path& path) override;
    std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) override;
    std::optional<std::string> ReadFileStart(
        const std::filesystem::path& path,
        const std::function<bool(std::string_view bytesSoFar)>& enough) override;

private:
    std::filesystem::path folder_;
};

}  // namespace kursomat::bench
