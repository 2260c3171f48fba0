#pragma once
// The countdown window as the window system shows it; its logic lives in shell/.

#include <string_view>

namespace kursomat {

// The window's fixed texts: its title, the label before the count and the unit after it.
struct CountdownLabels {
    std::u16string_view title;
    std::u16string_view lead;
    std::u16string_view unit;
};

class CountdownWindow {
public:
    virtual ~CountdownWindow() = default;
    // Creates the window in its design state with `labels` and `count` in the framed box,
    // centred and not yet visible; false, with no window left, when the system would not make it.
    virtual bool Create(const CountdownLabels& labels, std::u16string_view count) = 0;
    virtual void MakeTopmost() = 0;
    virtual void SetCount(std::u16string_view count) = 0;
    // Shows the window modally (the main window disabled) and returns once Destroy has run.
    virtual void RunModal() = 0;
    // Destroys the window and ends its modal showing; nothing when it does not exist.
    virtual void Destroy() = 0;
};

}  // namespace kursomat
