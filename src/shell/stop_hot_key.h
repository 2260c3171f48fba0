#pragma once
// Alt+X stops a run from anywhere, through a low-level keyboard hook.

#include <cstdint>

#include "platform/handles.h"
#include "platform/keyboard_hook.h"

namespace kursomat {

inline constexpr int kAltKey = 0x12;                      // VK_MENU
inline constexpr std::uint32_t kXKey = 0x58;              // 'X'
inline constexpr std::uintptr_t kKeyDown = 0x100;         // WM_KEYDOWN
inline constexpr std::uintptr_t kKeyDownWithAlt = 0x104;  // WM_SYSKEYDOWN

class StopHotKey final : public KeyEventHandler {
public:
    explicit StopHotKey(KeyboardHookSystem& system) : system_(system) {}

    void Install(WindowHandle mainWindow);
    void Remove();
    // Decides only: on Alt+X posts the stop request and returns 1 (the stroke is swallowed);
    // after that first match, after Remove and once the main window is gone, every stroke is
    // passed on until the next Install.
    std::intptr_t OnKeyEvent(int code, std::uintptr_t message, std::uint32_t virtualKey,
                             std::intptr_t details) override;
    // The main window is gone: the callback acts on nothing any more.
    void MainWindowGone();

    HookHandle Hook() const { return hook_; }

private:
    KeyboardHookSystem& system_;
    HookHandle hook_ = 0;
    WindowHandle mainWindow_ = 0;
    // From Install until the first match, Remove or MainWindowGone.
    bool armed_ = false;
};

}  // namespace kursomat
