#include "ports/program_presence.h"

#include <windows.h>

#include <string>

#include "windows/scoped_handles.h"
#include "windows/session_mutex.h"

namespace kursomat {
namespace {

// A folder on a network share may be read by a copy of another session or computer.
bool OnLocalDisk(const std::filesystem::path& folder) {
    std::wstring root(MAX_PATH + 1, L'\0');
    if (!GetVolumePathNameW(folder.c_str(), root.data(), static_cast<DWORD>(root.size()))) {
        return false;
    }
    switch (GetDriveTypeW(root.c_str())) {
        case DRIVE_FIXED:
        case DRIVE_REMOVABLE:
        case DRIVE_CDROM:
        case DRIVE_RAMDISK:
            return true;
        default:
            return false;
    }
}

}  // namespace

ProgramPresence LocalProgramPresence(const std::filesystem::path& folder) {
    if (!OnLocalDisk(folder)) return ProgramPresence::CannotTell;
    const std::wstring name(windows::kProgramMutexName);
    const windows::UniqueKernelHandle mutex(OpenMutexW(SYNCHRONIZE, FALSE, name.c_str()));
    if (mutex) return ProgramPresence::Running;
    switch (GetLastError()) {
        case ERROR_ACCESS_DENIED:  // made by a copy with other rights
            return ProgramPresence::Running;
        case ERROR_FILE_NOT_FOUND:
            return ProgramPresence::Absent;
        default:
            return ProgramPresence::CannotTell;
    }
}

}  // namespace kursomat
