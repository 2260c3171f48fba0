// The whole-file replacement of LocalFileSystem: the new bytes go to a file beside the target,
// which ReplaceFileW then puts in its place, so that a reader finds the old bytes or the new.

#include <windows.h>

#include <string_view>

#include "windows/local_file_system.h"
#include "windows/scoped_handles.h"

namespace kursomat::win32 {
namespace {

bool Stands(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
    const UniqueKernelHandle file = OwnFileHandle(CreateFileW(
        path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) != 0 &&
           written == bytes.size();
}

}  // namespace

Replacement LocalFileSystem::ReplaceWholeFile(const std::filesystem::path& path,
                                              std::string_view bytes) {
    // Looked at first, so that a folder whose writer never asked for the file sees no change.
    if (!Stands(path)) return Replacement::Missing;
    std::filesystem::path fresh = path;
    fresh += L".new";
    if (WriteNewFile(fresh, bytes) &&
        ReplaceFileW(path.c_str(), fresh.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr) != 0) {
        return Replacement::Replaced;
    }
    // ReplaceFileW fails for a target that went meanwhile, unlike a rename, which would create it
    // again.
    DeleteFileW(fresh.c_str());
    return Stands(path) ? Replacement::Refused : Replacement::Missing;
}

}  // namespace kursomat::win32
