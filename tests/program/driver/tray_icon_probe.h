#pragma once
// Looks at the program's notification-area icon from another process, and stands in for a
// taskbar that was re-created.
// The icon's identity is the program's main window and, as its id, that window's handle value.

#include <windows.h>

#include <chrono>

namespace kursomat::e2e {

// A change without any flag succeeds only while the icon is there, and changes nothing.
bool TrayIconPresent(HWND mainWindow);
// True once the icon's presence is `present`, false after `timeout`.
bool WaitForTrayIcon(HWND mainWindow, bool present, std::chrono::milliseconds timeout);
// Removes the icon, as a taskbar that goes away loses it.
bool DeleteTrayIcon(HWND mainWindow);
// Tells the program that the taskbar was created anew.
void AnnounceTaskbarCreated(HWND mainWindow);

}  // namespace kursomat::e2e
