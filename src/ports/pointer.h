#pragma once
// The desktop's pointer and mouse buttons, as the playback drives them.

#include <cstdint>
#include <string_view>

namespace kursomat {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

enum class ButtonEvent { LeftDown, LeftUp, RightDown, RightUp };

// "left-down", "left-up", "right-down", "right-up": how the checker and the tests print events.
constexpr std::string_view ButtonEventName(ButtonEvent event) {
    switch (event) {
        case ButtonEvent::LeftDown:
            return "left-down";
        case ButtonEvent::LeftUp:
            return "left-up";
        case ButtonEvent::RightDown:
            return "right-down";
        case ButtonEvent::RightUp:
            return "right-up";
    }
    return "?";
}

class Pointer {
public:
    virtual ~Pointer() = default;
    // Leaves `position` as it was when the position cannot be read.
    virtual void GetCursorPos(Point& position) = 0;
    virtual void SetCursorPos(Point position) = 0;
    // One button transition at the pointer's current position.
    virtual void SendButton(ButtonEvent event) = 0;
};

}  // namespace kursomat
