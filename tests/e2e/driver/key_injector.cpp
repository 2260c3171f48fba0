#include "key_injector.h"

#include <windows.h>

#include "injected_input_marker.h"

namespace kursomat::e2e {
namespace {

constexpr WORD kKeyX = 'X';
// A hand never presses two keys in the same instant. The gap also matters: the program reads
// the Alt key's state as its own thread last saw it, which lags behind keys sent in one batch.
constexpr DWORD kBetweenStrokesMs = 30;

INPUT KeyInput(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    input.ki.dwExtraInfo = kDriverInputMarker;
    return input;
}

}  // namespace

void TypeAltX() {
    const INPUT strokes[] = {KeyInput(VK_MENU, false), KeyInput(kKeyX, false),
                             KeyInput(kKeyX, true), KeyInput(VK_MENU, true)};
    for (INPUT stroke : strokes) {
        SendInput(1, &stroke, sizeof(INPUT));
        Sleep(kBetweenStrokesMs);
    }
}

}  // namespace kursomat::e2e
