#include "windows/notify_icon_shell.h"

#include <algorithm>

#include "windows/handle_cast.h"
#include "windows/main_window_events.h"

namespace kursomat::win32 {

NOTIFYICONDATAW ToNotifyIconData(const IconRecord& record) {
    NOTIFYICONDATAW data{};
    data.cbSize = NOTIFYICONDATAW_V1_SIZE;
    data.hWnd = ToHwnd(record.owner);
    data.uID = record.id;
    data.uFlags = record.fields;
    data.uCallbackMessage = kTrayCallbackMessage;
    data.hIcon = ToHicon(record.picture);
    std::copy(record.tip.begin(), record.tip.end(), data.szTip);
    return data;
}

bool NotifyIconShell::NotifyIcon(NotifyMessage message, const IconRecord& record) {
    NOTIFYICONDATAW data = ToNotifyIconData(record);
    return Shell_NotifyIconW(static_cast<DWORD>(message), &data) != FALSE;
}

bool NotifyIconShell::SetForegroundWindow(WindowHandle window) {
    return ::SetForegroundWindow(ToHwnd(window)) != FALSE;
}

bool NotifyIconShell::PostNullMessage(WindowHandle window) {
    return PostMessageW(ToHwnd(window), WM_NULL, 0, 0) != FALSE;
}

}  // namespace kursomat::win32
