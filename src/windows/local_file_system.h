#pragma once

#include <cstdint>

#include "ports/file_system.h"

namespace kursomat::windows {

// A folder, a hidden or a system file does not count as a file of the program's.
bool CountsAsPlainFile(std::uint32_t attributes);

class LocalFileSystem final : public FileSystem {
public:
    std::filesystem::path ProgramFolder() override;
    bool FileExists(const std::filesystem::path& path) override;
    bool CreateEmptyIfMissing(const std::filesystem::path& path) override;
    std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) override;
    std::optional<std::string> ReadFileAsTold(
        const std::filesystem::path& path,
        const std::function<ReadMore(std::string_view bytesSoFar)>& more) override;
    // In local_file_replacement.cpp.
    Replacement ReplaceWholeFile(const std::filesystem::path& path,
                                 std::string_view bytes) override;
    Restoration RestoreReplacement(const std::filesystem::path& path) override;
};

}  // namespace kursomat::windows
