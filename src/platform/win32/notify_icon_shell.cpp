/*
 * Passes the tray's requests on to the Win32 shell and window functions, keeping no state between
 * calls.
 */
#include "platform/win32/notify_icon_shell.h"

// shellapi.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <algorithm>
#include <cstring>

#include "platform/win32/handle_cast.h"

namespace kursomat::win32 {

RecordForm NotifyIconShell::Form() const {
    return RecordForm{static_cast<int>(sizeof(HANDLE)), true};
}

bool NotifyIconShell::NotifyIcon(NotifyMessage message, std::span<const std::uint8_t> record) {
    NOTIFYICONDATAW data{};
    // The structure starts zeroed, so a record shorter than it leaves the later members zero; a
    // longer one is cut at the structure's end.
    std::memcpy(&data, record.data(), std::min(record.size(), sizeof(data)));
    return Shell_NotifyIconW(static_cast<DWORD>(message), &data) != FALSE;
}

void NotifyIconShell::SetForegroundWindow(WindowHandle window) {
    ::SetForegroundWindow(ToHwnd(window));
}

void NotifyIconShell::PostNullMessage(WindowHandle window) {
    PostMessageW(ToHwnd(window), WM_NULL, 0, 0);
}

}  // namespace kursomat::win32
