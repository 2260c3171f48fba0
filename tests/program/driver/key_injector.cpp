#include "key_injector.h"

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

void Send(INPUT stroke) {
    SendInput(1, &stroke, sizeof(INPUT));
}

}  // namespace

std::chrono::steady_clock::time_point TypeAltX() {
    Send(KeyInput(VK_MENU, false));
    Sleep(kBetweenStrokesMs);
    const auto xDown = std::chrono::steady_clock::now();
    Send(KeyInput(kKeyX, false));
    Sleep(kBetweenStrokesMs);
    Send(KeyInput(kKeyX, true));
    Sleep(kBetweenStrokesMs);
    Send(KeyInput(VK_MENU, true));
    Sleep(kBetweenStrokesMs);
    return xDown;
}

void TypeKey(WORD virtualKey) {
    Send(KeyInput(virtualKey, false));
    Send(KeyInput(virtualKey, true));
}

void TypeChord(std::initializer_list<WORD> virtualKeys) {
    for (const WORD key : virtualKeys) {
        Send(KeyInput(key, false));
        Sleep(kBetweenStrokesMs);
    }
    for (auto key = std::rbegin(virtualKeys); key != std::rend(virtualKeys); ++key) {
        Send(KeyInput(*key, true));
        Sleep(kBetweenStrokesMs);
    }
}

}  // namespace kursomat::e2e
