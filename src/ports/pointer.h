#pragma once
// The desktop's pointer and mouse buttons, as the playback drives them.

#include <cstddef>
#include <cstdint>
#include <span>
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

// What the playback does to the desktop, each answered by whether the system took it: Windows
// refuses input while the workstation is locked, a secure desktop (a UAC prompt, Ctrl+Alt+Del)
// is shown or the session is disconnected, and then nothing reaches the screen.
class Pointer {
public:
    virtual ~Pointer() = default;
    // Leaves `position` as it was when the position cannot be read.
    virtual void GetCursorPos(Point& position) = 0;
    // False when the system refused the set. A set it took and placed elsewhere (beyond every
    // monitor, so at the edge) is taken.
    [[nodiscard]] virtual bool SetCursorPos(Point position) = 0;
    // Button transitions at the pointer's current position, handed to the system in one call, so
    // that it inserts them together, in their order; answers how many of the first it took (all
    // of them, or fewer when it refused the rest).
    [[nodiscard]] virtual std::size_t SendButtons(std::span<const ButtonEvent> events) = 0;
    // One transition; false when the system refused it.
    [[nodiscard]] bool SendButton(ButtonEvent event) { return SendButtons({&event, 1}) == 1; }
    // Whether the desktop that receives input now is the program's own.
    [[nodiscard]] virtual bool InputDesktopIsOurs() = 0;
    // Whether the window under the pointer would silently drop an injected button event: an
    // elevated window, when the program is not elevated itself (KeepsInjectedInputOut).
    [[nodiscard]] virtual bool WindowUnderPointerRefusesInput() = 0;
};

}  // namespace kursomat
