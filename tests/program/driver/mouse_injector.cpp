#include "mouse_injector.h"

#include "injected_input_marker.h"

namespace kursomat::e2e {
namespace {

INPUT MouseInput(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.dwExtraInfo = kDriverInputMarker;
    return input;
}

// A pixel's offset on an axis of `size` pixels as the 0..65535 scale of absolute input, chosen
// to land inside the pixel whichever way the system rounds back.
LONG NormalizedCoordinate(int offset, int size) {
    return static_cast<LONG>((static_cast<long long>(offset) * 65536 + size / 2) / size);
}

}  // namespace

void LeftClickAt(ScreenPoint point) {
    SetCursorPos(point.x, point.y);
    INPUT inputs[] = {MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)};
    SendInput(static_cast<UINT>(std::size(inputs)), inputs, sizeof(INPUT));
}

void MoveAbsolutelyTo(ScreenPoint point) {
    INPUT input = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK);
    input.mi.dx = NormalizedCoordinate(point.x - GetSystemMetrics(SM_XVIRTUALSCREEN),
                                       GetSystemMetrics(SM_CXVIRTUALSCREEN));
    input.mi.dy = NormalizedCoordinate(point.y - GetSystemMetrics(SM_YVIRTUALSCREEN),
                                       GetSystemMetrics(SM_CYVIRTUALSCREEN));
    SendInput(1, &input, sizeof(INPUT));
}

void SendButton(DWORD buttonFlag) {
    INPUT input = MouseInput(buttonFlag);
    SendInput(1, &input, sizeof(INPUT));
}

}  // namespace kursomat::e2e
