#pragma once
// Clicks the items of a process's open pop-up menu by their place: under Wine another process
// cannot read a menu's items, but it can find the menu's window and click on it.

#include <windows.h>

#include <chrono>

namespace kursomat::e2e {

enum class MenuItemPlace { First, Last };

// The process's open pop-up menu, or null when none opened before `timeout`.
HWND WaitForPopupMenu(DWORD processId, std::chrono::milliseconds timeout);
// Clicks in the middle of the first or the last item's row with the left button.
void ClickMenuItem(HWND menu, MenuItemPlace place);

}  // namespace kursomat::e2e
