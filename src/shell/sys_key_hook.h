#pragma once
// mdlSysKeyHook: Alt+X stops a run from anywhere, through a low-level keyboard hook.

#include <cstdint>

#include "platform/handles.h"
#include "platform/keyboard_hook.h"

namespace kursomat {

inline constexpr int kVkMenu = 0x12;
inline constexpr std::uint32_t kVirtualKeyX = 0x58;
inline constexpr std::uintptr_t kWmKeyDown = 0x100;
inline constexpr std::uintptr_t kWmSysKeyDown = 0x104;

class SysKeyHook {
public:
    explicit SysKeyHook(KeyboardHookSystem& system) : system_(system) {}

    void InstallKeyHook(WindowHandle mainWindow);
    void RemoveKeyHook();
    // Decides only: on Alt+X posts the stop request and returns 1 (the stroke is swallowed);
    // after that first match, after RemoveKeyHook and once the main window is gone, every
    // stroke is passed on until the next InstallKeyHook.
    std::intptr_t KeyHookProc(int nCode, std::uintptr_t wParam, std::uint32_t vkCode,
                              std::intptr_t lParam);
    // The main window is gone: the callback acts on nothing any more.
    void MainWindowGone();

    HookHandle hKeyHook() const { return hKeyHook_; }

private:
    KeyboardHookSystem& system_;
    HookHandle hKeyHook_ = 0;
    WindowHandle mainWindow_ = 0;
    // From InstallKeyHook until the first match, RemoveKeyHook or MainWindowGone.
    bool armed_ = false;
};

}  // namespace kursomat
