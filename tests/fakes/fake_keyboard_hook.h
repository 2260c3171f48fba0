#pragma once
// The keyboard hook's system side: remembers the handler of the hook that is in and whether its
// hot key is registered, reports chosen keys as down and records every call. Key events, and the
// hot key's, are the test's to send.

#include <cstdint>
#include <set>
#include <vector>

#include "journal.h"
#include "ports/keyboard_hook.h"

namespace kursomat::test {

struct NextHookCall {
    int code = 0;
    std::uintptr_t message = 0;
    std::intptr_t details = 0;
    friend bool operator==(const NextHookCall&, const NextHookCall&) = default;
};

class FakeKeyboardHook final : public KeyboardHookSystem {
public:
    FakeKeyboardHook() = default;
    // Journals "hook set", "hook refused" and "hook removed" as well.
    explicit FakeKeyboardHook(Journal& journal) : journal_(&journal) {}

    bool InstallHook(KeyEventHandler& handler) override {
        ++installs;
        if (refuseInstall) {
            Note(journal_, "hook refused");
            return false;
        }
        Note(journal_, "hook set");
        handler_ = &handler;
        hotKeyRegistered_ = !refuseHotKey;
        return true;
    }
    void RemoveHook() override {
        ++removals;
        Note(journal_, "hook removed");
        handler_ = nullptr;
        hotKeyRegistered_ = false;
    }
    void ReleaseHotKey() override {
        ++hotKeyReleases;
        hotKeyRegistered_ = false;
    }
    bool IsKeyDown(int virtualKey) override {
        keyDownQueries.push_back(virtualKey);
        return keysDown.contains(virtualKey);
    }
    std::intptr_t CallNextHook(int code, std::uintptr_t message, std::intptr_t details) override {
        nextHookCalls.push_back({code, message, details});
        return nextHookResult;
    }
    bool PostStopRequest(std::uint64_t run) override {
        stopRequests.push_back(run);
        return true;
    }

    bool Installed() const { return handler_ != nullptr; }
    bool HotKeyRegistered() const { return hotKeyRegistered_; }
    // Alt held and X pressed, as the hook's thread would hand it on: what the callback returned,
    // or nothing when no hook is in.
    std::intptr_t PressAltX() {
        keysDown.insert(kAlt);
        const std::intptr_t result =
            handler_ != nullptr ? handler_->OnKeyEvent(0, kWmKeyDown, kX, 0) : kNoHook;
        keysDown.erase(kAlt);
        return result;
    }

    // Alt+X that the hook did not swallow, as the system hot key delivers it: false when no hot
    // key is registered (the stroke went to the window in front).
    bool PressAltXThroughHotKey() {
        if (!hotKeyRegistered_) return false;
        DeliverQueuedHotKey();
        return true;
    }
    // The hot key's message of a stroke that the hook also matched but answered too late for the
    // system (a hook it timed out): queued before the hot key's release, it still comes.
    void DeliverQueuedHotKey() {
        if (handler_ != nullptr) handler_->OnHotKey();
    }

    static constexpr std::intptr_t kNoHook = -1;

    bool refuseInstall = false;
    // Another program holds Alt+X.
    bool refuseHotKey = false;
    std::intptr_t nextHookResult = 0;
    std::set<int> keysDown;

    int installs = 0;
    int removals = 0;
    int hotKeyReleases = 0;
    std::vector<int> keyDownQueries;
    std::vector<NextHookCall> nextHookCalls;
    std::vector<std::uint64_t> stopRequests;

private:
    static constexpr int kAlt = 0x12;                    // VK_MENU
    static constexpr std::uint32_t kX = 0x58;            // 'X'
    static constexpr std::uintptr_t kWmKeyDown = 0x100;  // WM_KEYDOWN

    Journal* journal_ = nullptr;
    KeyEventHandler* handler_ = nullptr;
    bool hotKeyRegistered_ = false;
};

}  // namespace kursomat::test
