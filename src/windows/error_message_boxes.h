/*
 * Shows errors in modal message boxes, owned by the given window while it exists and ownerless
 * afterwards.
 */
#pragma once

#include <windows.h>

#include "ports/message_box.h"

namespace kursomat::windows {

class ErrorMessageBoxes final : public MessageBoxes {
public:
    explicit ErrorMessageBoxes(HWND owner) : owner_(owner) {}
    void ShowError(std::u16string_view title, std::u16string_view text) override;

private:
    HWND owner_;
};

}  // namespace kursomat::windows
