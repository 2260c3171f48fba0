#pragma once
// The countdown window as the window system shows it; its logic lives in shell/.

#include <string_view>

namespace kursomat {

class CountdownWindow {
public:
    virtual ~CountdownWindow() = default;
    // Creates the window in its design state with `count` in the framed box, centred and not
    // yet visible.
    virtual void Create(std::u16string_view count) = 0;
    virtual void MakeTopmost() = 0;
    virtual void SetCount(std::u16string_view count) = 0;
    // Shows the window modally (the main window disabled) and returns once Destroy has run.
    virtual void RunModal() = 0;
    // Destroys the window and ends its modal showing; nothing when it does not exist.
    virtual void Destroy() = 0;
};

}  // namespace kursomat
