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

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

// Appends up to `count` bytes of `in` from where it stands; how many came.
std::size_t Append(std::ifstream& in, std::string& bytes, std::size_t count) {
    const std::size_t before = bytes.size();
    bytes.resize(before + count);
    in.read(bytes.data() + before, static_cast<std::streamsize>(count));
    const auto read = static_cast<std::size_t>(in.gcount());
    bytes.resize(before + read);
    return read;
}

// The rest of `in`, in one read as far as the file reached when asked: room is made for it at
// once, so that the bytes are never copied again.
void AppendTheRest(std::ifstream& in, std::string& bytes) {
    const std::streampos at = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streampos end = in.tellg();
    in.seekg(at);
    if (end <= at) return;
    const auto rest = static_cast<std::size_t>(end - at);
    bytes.reserve(bytes.size() + rest);
    Append(in, bytes, rest);
}

}  // namespace

std::optional<std::string> StandardFileSystem::ReadFileAsTold(
    const std::filesystem::path& path,
    const std::function<ReadMore(std::string_view bytesSoFar)>& more) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    // A block cut short is the file's end: nothing more is read after it.
    while (Append(in, bytes, kBlockBytes) > 0) {
        const ReadMore asked = more(bytes);
        if (asked == ReadMore::None || in.eof()) break;
        if (asked == ReadMore::TheRest) {
            AppendTheRest(in, bytes);
            break;
        }
    }
    if (in.bad()) return std::nullopt;
    return bytes;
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
