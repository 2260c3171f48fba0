#pragma once

#include <windows.h>

#include "ports/keyboard_hook.h"
#include "windows/scoped_handles.h"

namespace kursomat::windows {

// Tests only: the hook's thread without its hook, so that the hot key's way shows alone.
struct HotKeyAloneForTests {};

// WH_KEYBOARD_LL for the stop hot key, and Alt+X registered as a system hot key, on a thread that
// does nothing but pump its queue at time-critical priority, so the system's calls to the hook
// never wait for the run's thread. One hook at a time in the process: a low-level hook's callback
// gets no context pointer and finds its handler in the one module-level variable.
class LowLevelKeyboardHook final : public KeyboardHookSystem {
public:
    // Stop requests go to `mainWindow`.
    explicit LowLevelKeyboardHook(HWND mainWindow) : mainWindow_(mainWindow) {}
    LowLevelKeyboardHook(HWND mainWindow, HotKeyAloneForTests)
        : mainWindow_(mainWindow), withHook_(false) {}
    // Removes the hook, so that no callback outlives its handler.
    ~LowLevelKeyboardHook() override { RemoveHook(); }
    LowLevelKeyboardHook(const LowLevelKeyboardHook&) = delete;
    LowLevelKeyboardHook& operator=(const LowLevelKeyboardHook&) = delete;

    // Also false while a hook of any object is in.
    bool InstallHook(KeyEventHandler& handler) override;
    void RemoveHook() override;
    void ReleaseHotKey() override;
    bool IsKeyDown(int virtualKey) override;
    std::intptr_t CallNextHook(int code, std::uintptr_t message, std::intptr_t details) override;
    // The run's number travels in wParam.
    bool PostStopRequest(std::uint64_t run) override;

private:
    HWND mainWindow_;
    bool withHook_ = true;
    UniqueKernelHandle thread_;
    DWORD threadId_ = 0;
};

}  // namespace kursomat::windows
