/*
 * Asks the shell about the icon through Shell_NotifyIconW, whose success or failure is the answer,
 * and posts the taskbar message straight to the window.
 */
#include "tray_icon_probe.h"

// shellapi.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "wait_until.h"

namespace kursomat::e2e {
namespace {

NOTIFYICONDATAW IdentityOf(HWND mainWindow) {
    NOTIFYICONDATAW data{};
    data.cbSize = NOTIFYICONDATAW_V1_SIZE;
    data.hWnd = mainWindow;
    // The id has 32 bits, so a 64-bit handle value loses its upper half here.
    data.uID = static_cast<UINT>(reinterpret_cast<UINT_PTR>(mainWindow));
    return data;
}

}  // namespace

bool TrayIconPresent(HWND mainWindow) {
    NOTIFYICONDATAW data = IdentityOf(mainWindow);
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

bool WaitForTrayIcon(HWND mainWindow, bool present, std::chrono::milliseconds timeout) {
    return WaitUntil([&] { return TrayIconPresent(mainWindow) == present; }, timeout);
}

bool DeleteTrayIcon(HWND mainWindow) {
    NOTIFYICONDATAW data = IdentityOf(mainWindow);
    return Shell_NotifyIconW(NIM_DELETE, &data) != FALSE;
}

void AnnounceTaskbarCreated(HWND mainWindow) {
    // Registering the same string gives the same message number in every process of the session.
    PostMessageW(mainWindow, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
}

}  // namespace kursomat::e2e
