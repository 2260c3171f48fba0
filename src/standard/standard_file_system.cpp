/*
 * Reads, creates and replaces files through standard streams and std::filesystem, reporting
 * failure in return values. A replacement is written in full to a ".new" file beside the target
 * and then renamed over it, so the target doesn't stand half written. RestoreReplacement works on
 * the same ".new" name and finishes the rename when the target is gone but that file remains.
 */
#include "standard/standard_file_system.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace kursomat {

// A folder does not count as a file here, and a failed query reads as false because the error code
// overload does not throw.
bool StandardFileSystem::FileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool StandardFileSystem::CreateEmptyIfMissing(const std::filesystem::path& path) {
    std::error_code error;
    // Anything of that name counts as present, a folder included, and is left untouched.
    if (std::filesystem::exists(path, error)) return false;
    std::ofstream{path, std::ios::binary};
    return true;
}

std::optional<std::string> StandardFileSystem::ReadWholeFile(const std::filesystem::path& path) {
    // Opening at the end lets tellg give the size, so the string is allocated once; binary mode
    // keeps CR LF as it stands.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

std::optional<std::string> StandardFileSystem::ReadFileStart(
    const std::filesystem::path& path,
    const std::function<bool(std::string_view bytesSoFar)>& enough) {
    constexpr std::size_t kBlockBytes = 64 * 1024;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    for (;;) {
        const std::size_t before = bytes.size();
        bytes.resize(before + kBlockBytes);
        in.read(bytes.data() + before, static_cast<std::streamsize>(kBlockBytes));
        bytes.resize(before + static_cast<std::size_t>(in.gcount()));
        // `enough` sees everything read so far, not just the newest block. With 100 KB and
        // `enough` never satisfied, the reads bring 64 KB, 36 KB and then 0, which ends the loop.
        // An empty file returns an empty string without asking `enough`.
        if (in.gcount() == 0 || enough(bytes)) return bytes;
    }
}

namespace {

// Staying in the target's folder lets the rename work without crossing to another file system.
std::filesystem::path NewBeside(const std::filesystem::path& path) {
    std::filesystem::path fresh = path;
    fresh += ".new";
    return fresh;
}

}  // namespace

Replacement StandardFileSystem::ReplaceWholeFile(const std::filesystem::path& path,
                                                 std::string_view bytes) {
    if (!FileExists(path)) return Replacement::Missing;
    const std::filesystem::path fresh = NewBeside(path);
    std::error_code error;
    {
        // The inner scope closes the stream before the rename. The flush brings out write errors
        // while the old file is still untouched.
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            std::filesystem::remove(fresh, error);
            return Replacement::Refused;
        }
    }
    // A rename would create the file again had it gone since the look above; look once more just
    // before it, which leaves only the moment between the two.
    if (!FileExists(path)) {
        std::filesystem::remove(fresh, error);
        return Replacement::Missing;
    }
    std::filesystem::rename(fresh, path, error);
    if (!error) return Replacement::Replaced;
    std::filesystem::remove(fresh, error);
    return Replacement::Refused;
}

Restoration StandardFileSystem::RestoreReplacement(const std::filesystem::path& path) {
    const std::filesystem::path fresh = NewBeside(path);
    std::error_code error;
    // A rename would replace a file that stands: look first, as the replacement does.
    if (std::filesystem::exists(path, error)) {
        // The standing file wins, and a leftover ".new" is dropped.
        std::filesystem::remove(fresh, error);
        return Restoration::FileStands;
    }
    if (!FileExists(fresh)) return Restoration::NothingKept;
    std::filesystem::rename(fresh, path, error);
    return error ? Restoration::Refused : Restoration::Restored;
}

}  // namespace kursomat
