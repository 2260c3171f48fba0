// The whole-file replacement of LocalFileSystem: the new bytes go to a file beside the target,
// which ReplaceFileW then puts in its place, so that a reader finds the old bytes or the new. When
// ReplaceFileW moved the old file away and could not move the new one in, the new one is kept
// for RestoreReplacement. The old file goes to a backup name of the program's own, deleted after
// a replacement and after a restore: without one the system would name it, and it would stay.

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "windows/local_file_system.h"
#include "windows/scoped_handles.h"

namespace kursomat::windows {
namespace {

static_assert(static_cast<std::uint32_t>(ERROR_UNABLE_TO_MOVE_REPLACEMENT) ==
              kErrorUnableToMoveReplacement);
static_assert(static_cast<std::uint32_t>(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) ==
              kErrorUnableToMoveReplacement2);

std::filesystem::path Beside(const std::filesystem::path& path, const wchar_t* extension) {
    std::filesystem::path beside = path;
    beside += extension;
    return beside;
}

std::filesystem::path NewBeside(const std::filesystem::path& path) {
    return Beside(path, L".new");
}

std::filesystem::path BackupBeside(const std::filesystem::path& path) {
    return Beside(path, L".old");
}

bool Stands(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Anything at all, a folder included: a restore never goes there.
bool Occupied(const std::filesystem::path& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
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

Restoration MoveKeptIntoPlace(const std::filesystem::path& path) {
    const std::filesystem::path fresh = NewBeside(path);
    // Without MOVEFILE_REPLACE_EXISTING the move never goes over a file that stands again.
    if (MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH) != 0) {
        return Restoration::Restored;
    }
    if (Occupied(path)) {
        DeleteFileW(fresh.c_str());
        return Restoration::FileStands;
    }
    return Stands(fresh) ? Restoration::Refused : Restoration::NothingKept;
}

}  // namespace

Replacement LocalFileSystem::ReplaceWholeFile(const std::filesystem::path& path,
                                              std::string_view bytes) {
    // Looked at first, so that a folder whose writer never asked for the file sees no change.
    if (!Stands(path)) return Replacement::Missing;
    const std::filesystem::path fresh = NewBeside(path);
    if (WriteNewFile(fresh, bytes)) {
        const std::filesystem::path backup = BackupBeside(path);
        if (ReplaceFileW(path.c_str(), fresh.c_str(), backup.c_str(),
                         REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0) {
            DeleteFileW(backup.c_str());
            return Replacement::Replaced;
        }
        if (ReplaceFailureAfter(GetLastError()) == ReplaceFailure::OldFileMovedAway) {
            return Replacement::MovedAway;
        }
    }
    // ReplaceFileW fails for a target that went meanwhile, unlike a rename, which would create it
    // again.
    DeleteFileW(fresh.c_str());
    return Stands(path) ? Replacement::Refused : Replacement::Missing;
}

Restoration LocalFileSystem::RestoreReplacement(const std::filesystem::path& path) {
    const Restoration restoration = MoveKeptIntoPlace(path);
    // The old bytes, which the failed replacement left at the backup name, are of no use once
    // the kept ones are in place or dropped.
    if (restoration != Restoration::Refused) DeleteFileW(BackupBeside(path).c_str());
    return restoration;
}

}  // namespace kursomat::windows
