#include "windows/session_mutex.h"

#include <windows.h>

#include <string>

namespace kursomat::windows {

SessionMutex::SessionMutex(std::wstring_view name) {
    const std::wstring terminated(name);
    SetLastError(ERROR_SUCCESS);
    mutex_.reset(CreateMutexW(nullptr, FALSE, terminated.c_str()));
    // Access denied means the mutex exists, made by a copy with other rights.
    const DWORD error = GetLastError();
    anotherCopy_ = error == ERROR_ALREADY_EXISTS || error == ERROR_ACCESS_DENIED;
}

}  // namespace kursomat::windows
