#pragma once

#include <string_view>

namespace kursomat {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal, system-modal box with one OK button and the error icon; returns once the user
    // has closed it. Messages keep being dispatched meanwhile.
    virtual void ShowError(std::u16string_view title, std::u16string_view text) = 0;
};

}  // namespace kursomat
