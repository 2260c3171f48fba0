/*
 * Checks, creates and reads files with std::filesystem and the standard streams; a file that
 * cannot be opened or fully read comes back as nullopt.
 */
#include "std_file_system.h"

#include <fstream>
#include <iterator>

namespace kursomat::bench {

bool StdFileSystem::FileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool StdFileSystem::CreateEmptyIfMissing(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) return false;
    // Opening for output would empty an existing file, so the test above has to come first.
    std::ofstream{path, std::ios::binary};
    return true;
}

std::optional<std::string> StdFileSystem::ReadWholeFile(const std::filesystem::path& path) {
    // Opening at the end lets tellg give the size; an empty file yields an empty string, not
    // nullopt.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

}  // namespace kursomat::bench
