#pragma once

#include "platform/keyboard_hook.h"
#include "shell/sys_key_hook.h"

namespace kursomat::win32 {

// WH_KEYBOARD_LL for the stop hot key. The system calls a plain function, so the hot key that
// hears the events is kept in one module-level place, set by RouteTo.
class LowLevelKeyboardHook final : public KeyboardHookSystem {
public:
    // `hotKey` receives every event of the hooks this object installs; nullptr stops that.
    static void RouteTo(SysKeyHook* hotKey);

    HookHandle SetHook(WindowHandle mainWindow) override;
    void Unhook(HookHandle hook) override;
    std::int16_t GetKeyState(int virtualKey) override;
    std::intptr_t CallNextHook(HookHandle hook, int nCode, std::uintptr_t wParam,
                               std::intptr_t lParam) override;
    void PostStopRequest(WindowHandle mainWindow) override;
};

}  // namespace kursomat::win32
