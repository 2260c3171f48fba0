/*
 * Waits for a dialog window of the given process and copies its title, text and style into a plain
 * view, which PressOk later uses to answer it.
 */
#include "message_box_reader.h"

#include "process_windows.h"

namespace kursomat::e2e {
namespace {

// The control that holds a message box's text.
constexpr int kMessageTextId = 0xFFFF;

}  // namespace

MessageBoxView WaitForMessageBox(DWORD processId, std::chrono::milliseconds timeout) {
    MessageBoxView box;
    box.window = WaitForWindowOf(processId, kDialogClass, timeout);
    if (box.window == nullptr) return box;
    box.title = TitleOf(box.window);
    box.text = ControlText(GetDlgItem(box.window, kMessageTextId));
    box.topmost = (GetWindowLongPtrW(box.window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    box.hasOkButton = GetDlgItem(box.window, IDOK) != nullptr;
    return box;
}

void PressOk(const MessageBoxView& box) {
    // Posted rather than sent, so the call returns without waiting for the box to close.
    PostMessageW(GetDlgItem(box.window, IDOK), BM_CLICK, 0, 0);
}

}  // namespace kursomat::e2e
