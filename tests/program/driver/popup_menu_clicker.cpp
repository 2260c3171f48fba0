#include "popup_menu_clicker.h"

#include "mouse_injector.h"
#include "process_windows.h"

namespace kursomat::e2e {
namespace {

// From the menu's outer edge into its first or last row: past the frame, inside a row of the
// system's smallest menu height.
constexpr int kIntoRow = 8;

}  // namespace

HWND WaitForPopupMenu(DWORD processId, std::chrono::milliseconds timeout) {
    return WaitForWindowOf(processId, kPopupMenuClass, timeout);
}

void ClickMenuItem(HWND menu, MenuItemPlace place) {
    RECT frame{};
    GetWindowRect(menu, &frame);
    const int y = place == MenuItemPlace::First ? frame.top + kIntoRow : frame.bottom - kIntoRow;
    LeftClickAt(ScreenPoint{(frame.left + frame.right) / 2, y});
}

}  // namespace kursomat::e2e
