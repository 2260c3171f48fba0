#pragma once
// The desktop's pointer and mouse buttons, as the playback drives them.

#include <cstdint>

namespace kursomat {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

enum class ButtonEvent { LeftDown, LeftUp, RightDown, RightUp };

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
