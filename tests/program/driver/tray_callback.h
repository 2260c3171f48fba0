#pragma once
// Stands in for the shell: tells the program's main window what the mouse did on its tray icon.

#include <windows.h>

namespace kursomat::e2e {

// The callback message the program registers its icon with.
inline constexpr UINT kTrayCallbackMessage = WM_MOUSEMOVE;

// Posts the callback as the shell does: the icon's id in wParam (the id is the window's handle
// value), the mouse message number in lParam.
void PostTrayCallback(HWND mainWindow, UINT mouseMessage);

inline void DoubleClickTrayIcon(HWND mainWindow) {
    PostTrayCallback(mainWindow, WM_LBUTTONDBLCLK);
}
inline void RightClickTrayIcon(HWND mainWindow) {
    PostTrayCallback(mainWindow, WM_RBUTTONUP);
}

}  // namespace kursomat::e2e
