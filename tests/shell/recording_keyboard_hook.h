/*
 * Stands in for the keyboard hook's system calls so that a test can steer and inspect them. The
 * test sets the hook handle, the next hook's result and the keys held down. Calls through the
 * interface append their arguments to a vector, in call order, and answer from those settings.
 * Nothing here clears the vectors, so they cover the object's whole life.
 */
#pragma once
// The keyboard hook's system side: hands out a chosen hook handle, reports chosen keys as down
// and records every call.

#include <cstdint>
#include <set>
#include <vector>

#include "platform/keyboard_hook.h"

namespace kursomat::testing {

struct NextHookCall {
    HookHandle hook = 0;
    int nCode = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    friend bool operator==(const NextHookCall&, const NextHookCall&) = default;
};

class RecordingKeyboardHook final : public KeyboardHookSystem {
public:
    static constexpr std::int16_t kKeyDownState = -128;  // high-order bit set

    HookHandle SetHook(WindowHandle mainWindow) override {
        hookedWindows.push_back(mainWindow);
        return nextHook;
    }
    void Unhook(HookHandle hook) override { unhooked.push_back(hook); }
    std::int16_t GetKeyState(int virtualKey) override {
        keyStateQueries.push_back(virtualKey);
        // A held key answers -128, which is negative in 16 bits, so a caller may test either the
        // sign or the top bit.
        return keysDown.contains(virtualKey) ? kKeyDownState : std::int16_t{0};
    }
    std::intptr_t CallNextHook(HookHandle hook, int nCode, std::uintptr_t wParam,
                               std::intptr_t lParam) override {
        nextHookCalls.push_back({hook, nCode, wParam, lParam});
        return nextHookResult;
    }
    void PostStopRequest(WindowHandle mainWindow) override { stopRequests.push_back(mainWindow); }

    HookHandle nextHook = 0x7700;
    std::intptr_t nextHookResult = 0;
    std::set<int> keysDown;

    std::vector<WindowHandle> hookedWindows;
    std::vector<HookHandle> unhooked;
    std::vector<int> keyStateQueries;
    std::vector<NextHookCall> nextHookCalls;
    std::vector<WindowHandle> stopRequests;
};

}  // namespace kursomat::testing
