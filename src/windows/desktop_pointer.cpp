#include "windows/desktop_pointer.h"

#include <windows.h>

namespace kursomat::win32 {
namespace {

DWORD MouseFlag(ButtonEvent event) {
    switch (event) {
        case ButtonEvent::LeftDown:
            return MOUSEEVENTF_LEFTDOWN;
        case ButtonEvent::LeftUp:
            return MOUSEEVENTF_LEFTUP;
        case ButtonEvent::RightDown:
            return MOUSEEVENTF_RIGHTDOWN;
        case ButtonEvent::RightUp:
            return MOUSEEVENTF_RIGHTUP;
    }
    return 0;
}

}  // namespace

void DesktopPointer::GetCursorPos(Point& position) {
    POINT current{};
    if (!::GetCursorPos(&current)) return;
    position = {current.x, current.y};
}

void DesktopPointer::SetCursorPos(Point position) {
    ::SetCursorPos(position.x, position.y);
}

void DesktopPointer::SendButton(ButtonEvent event) {
    // A button transition only: no motion flag, so the pointer stays where it is.
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MouseFlag(event);
    SendInput(1, &input, sizeof(INPUT));
}

}  // namespace kursomat::win32
