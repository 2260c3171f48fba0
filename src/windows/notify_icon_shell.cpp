/*
 * Turns the port's icon record into the shell's NOTIFYICONDATAW and passes it to
 * Shell_NotifyIconW. NotifyIcon builds a fresh structure for each call, so nothing is kept between
 * calls. The assertions tie the port's numbers to the shell's, which is what lets the conversion
 * be plain casts and copies.
 */
#include "windows/notify_icon_shell.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "windows/handle_cast.h"
#include "windows/main_window_events.h"

namespace kursomat::windows {

// The port's copies of the shell's numbers.
static_assert(static_cast<DWORD>(NotifyMessage::Add) == NIM_ADD);
static_assert(static_cast<DWORD>(NotifyMessage::Modify) == NIM_MODIFY);
static_assert(static_cast<DWORD>(NotifyMessage::Delete) == NIM_DELETE);
static_assert(kIconSetsMessage == NIF_MESSAGE);
static_assert(kIconSetsPicture == NIF_ICON);
static_assert(kIconSetsTip == NIF_TIP);
// The first-version record ends with its tip, which is as long as the port's.
static_assert(sizeof(WCHAR) == sizeof(char16_t));
static_assert(std::size(NOTIFYICONDATAW{}.szTip) >= kTipCharacters);
static_assert(NOTIFYICONDATAW_V1_SIZE ==
              offsetof(NOTIFYICONDATAW, szTip) + kTipCharacters * sizeof(WCHAR));

NOTIFYICONDATAW ToNotifyIconData(const IconRecord& record) {
    NOTIFYICONDATAW data{};
    // The size tells the shell which layout it gets, so it reads no field after the first
    // kTipCharacters of szTip.
    data.cbSize = NOTIFYICONDATAW_V1_SIZE;
    data.hWnd = ToHwnd(record.owner);
    data.uID = record.id;
    data.uFlags = record.fields;
    data.uCallbackMessage = kTrayCallbackMessage;
    data.hIcon = ToHicon(record.picture);
    // The copy checks no bounds: the tip must fit szTip. The zero fill above ends a shorter one.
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

}  // namespace kursomat::windows
