#include "windows/local_file_system.h"

#include <windows.h>

#include <functional>
#include <string>

#include "windows/scoped_handles.h"

namespace kursomat::windows {
namespace {

constexpr DWORD kReadChunk = 64 * 1024;
// Sharing everything: the program that writes the file must never fail because of us.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

bool CountsAsPlainFile(std::uint32_t attributes) {
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return (attributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

std::filesystem::path LocalFileSystem::ProgramFolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);  // the name was cut short
    }
}

bool LocalFileSystem::FileExists(const std::filesystem::path& path) {
    return CountsAsPlainFile(GetFileAttributesW(path.c_str()));
}

bool LocalFileSystem::CreateEmptyIfMissing(const std::filesystem::path& path) {
    // CREATE_NEW fails on anything already there, so a writer's file is never touched.
    const UniqueKernelHandle created =
        OwnFileHandle(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (created) return true;
    // Not created: something stands there, or the folder refused and the file is still missing.
    return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES;
}

namespace {

UniqueKernelHandle OpenForReading(const std::filesystem::path& path) {
    return OwnFileHandle(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Appends blocks to `bytes` until the file ends or `enough` says stop; false when a read fails.
bool ReadBlocks(HANDLE file, std::string& bytes,
                const std::function<bool(std::string_view bytesSoFar)>& enough) {
    for (;;) {
        const std::size_t before = bytes.size();
        bytes.resize(before + kReadChunk);
        DWORD read = 0;
        const BOOL readOk = ReadFile(file, bytes.data() + before, kReadChunk, &read, nullptr);
        bytes.resize(before + read);
        if (!readOk) return false;
        if (read == 0 || enough(bytes)) return true;
    }
}

// Reads on to the end, with room made for the whole file at once, so that its bytes are held once
// and never copied.
bool ReadToTheEnd(HANDLE file, std::string& bytes) {
    if (LARGE_INTEGER size{}; GetFileSizeEx(file, &size) && size.QuadPart > 0) {
        bytes.reserve(static_cast<std::size_t>(size.QuadPart) + kReadChunk);
    }
    return ReadBlocks(file, bytes, [](std::string_view) { return false; });
}

}  // namespace

std::optional<std::string> LocalFileSystem::ReadWholeFile(const std::filesystem::path& path) {
    const UniqueKernelHandle file = OpenForReading(path);
    if (!file) return std::nullopt;
    std::string bytes;
    if (!ReadToTheEnd(file.get(), bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> LocalFileSystem::ReadFileAsTold(
    const std::filesystem::path& path,
    const std::function<ReadMore(std::string_view bytesSoFar)>& more) {
    const UniqueKernelHandle file = OpenForReading(path);
    if (!file) return std::nullopt;
    std::string bytes;
    ReadMore asked = ReadMore::NextBlock;
    const bool read = ReadBlocks(file.get(), bytes, [&](std::string_view soFar) {
        asked = more(soFar);
        return asked != ReadMore::NextBlock;
    });
    if (!read || (asked == ReadMore::TheRest && !ReadToTheEnd(file.get(), bytes))) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace kursomat::windows
