#pragma once
// The system-wide low-level keyboard hook, as the stop hot key uses it.

#include <cstdint>

#include "platform/handles.h"

namespace kursomat {

class KeyboardHookSystem {
public:
    virtual ~KeyboardHookSystem() = default;
    // Installs the low-level keyboard hook for every thread of the desktop; its callback hands
    // each event to the hot key's KeyHookProc. 0 when it fails.
    virtual HookHandle SetHook(WindowHandle mainWindow) = 0;
    virtual void Unhook(HookHandle hook) = 0;
    // The key's state; negative while the key is down.
    virtual std::int16_t GetKeyState(int virtualKey) = 0;
    virtual std::intptr_t CallNextHook(HookHandle hook, int nCode, std::uintptr_t wParam,
                                       std::intptr_t lParam) = 0;
    // Posts the stop request to the main window; it is handled once the callback has returned.
    virtual void PostStopRequest(WindowHandle mainWindow) = 0;
};

}  // namespace kursomat
