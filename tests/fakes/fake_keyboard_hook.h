#pragma once
// The keyboard hook's system side: hands out hook handles, reports chosen keys as down and
// records every call.

#include <cstdint>
#include <set>
#include <vector>

#include "journal.h"
#include "platform/keyboard_hook.h"

namespace kursomat::test {

struct NextHookCall {
    HookHandle hook = 0;
    int code = 0;
    std::uintptr_t message = 0;
    std::intptr_t details = 0;
    friend bool operator==(const NextHookCall&, const NextHookCall&) = default;
};

class FakeKeyboardHook final : public KeyboardHookSystem {
public:
    static constexpr std::int16_t kKeyDownState = -128;  // high-order bit set

    FakeKeyboardHook() = default;
    // Journals "hook set" and "hook removed" as well.
    explicit FakeKeyboardHook(Journal& journal) : journal_(&journal) {}

    HookHandle SetHook(WindowHandle mainWindow) override {
        hookedWindows.push_back(mainWindow);
        Note(journal_, "hook set");
        return nextHook;
    }
    bool Unhook(HookHandle hook) override {
        unhooked.push_back(hook);
        Note(journal_, "hook removed");
        return true;
    }
    std::int16_t GetKeyState(int virtualKey) override {
        keyStateQueries.push_back(virtualKey);
        return keysDown.contains(virtualKey) ? kKeyDownState : std::int16_t{0};
    }
    std::intptr_t CallNextHook(HookHandle hook, int code, std::uintptr_t message,
                               std::intptr_t details) override {
        nextHookCalls.push_back({hook, code, message, details});
        return nextHookResult;
    }
    bool PostStopRequest(WindowHandle mainWindow) override {
        stopRequests.push_back(mainWindow);
        return true;
    }

    HookHandle nextHook = 0x7700;
    std::intptr_t nextHookResult = 0;
    std::set<int> keysDown;

    std::vector<WindowHandle> hookedWindows;
    std::vector<HookHandle> unhooked;
    std::vector<int> keyStateQueries;
    std::vector<NextHookCall> nextHookCalls;
    std::vector<WindowHandle> stopRequests;

private:
    Journal* journal_ = nullptr;
};

}  // namespace kursomat::test
