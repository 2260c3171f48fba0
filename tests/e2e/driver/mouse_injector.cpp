/*
 * Moves the pointer first, because the button events carry no position, then sends press and
 * release in one call so that no other input falls between them.
 */
#include "mouse_injector.h"

#include <windows.h>

#include "injected_input_marker.h"

namespace kursomat::e2e {
namespace {

INPUT ButtonInput(DWORD flag) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flag;
    input.mi.dwExtraInfo = kDriverInputMarker;
    return input;
}

}  // namespace

void LeftClickAt(ScreenPoint point) {
    SetCursorPos(point.x, point.y);
    INPUT inputs[] = {ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP)};
    SendInput(static_cast<UINT>(std::size(inputs)), inputs, sizeof(INPUT));
}

}  // namespace kursomat::e2e
