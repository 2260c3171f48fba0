#pragma once

#include "platform/keyboard_hook.h"

namespace kursomat::win32 {

// WH_KEYBOARD_LL for the stop hot key.
class LowLevelKeyboardHook final : public KeyboardHookSystem {
public:
    // `handler` decides about every event of the hooks this object installs; nullptr stops that.
    // A low-level hook's callback gets no context pointer, so the handler is kept in the one
    // module-level variable of the program.
    static void RouteTo(KeyEventHandler* handler);

    HookHandle SetHook(WindowHandle mainWindow) override;
    bool Unhook(HookHandle hook) override;
    std::int16_t GetKeyState(int virtualKey) override;
    std::intptr_t CallNextHook(HookHandle hook, int code, std::uintptr_t message,
                               std::intptr_t details) override;
    bool PostStopRequest(WindowHandle mainWindow) override;
};

}  // namespace kursomat::win32
