#include "windows/error_message_boxes.h"

#include "windows/wide_text.h"

namespace kursomat::windows {

void ErrorMessageBoxes::ShowError(std::u16string_view title, std::u16string_view text) {
    // 0x1010: one OK button, the error icon, above every other window.
    // A box with an owner that is gone would not show at all.
    HWND owner = IsWindow(owner_) ? owner_ : nullptr;
    MessageBoxW(owner, WideText(text).c_str(), WideText(title).c_str(),
                MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}

}  // namespace kursomat::windows
