#pragma once
// The system-wide low-level keyboard hook, as the stop hot key uses it.

#include <cstdint>

#include "platform/handles.h"

namespace kursomat {

// What decides about each key event the hook's callback hears.
class KeyEventHandler {
public:
    virtual ~KeyEventHandler() = default;
    // `code`, `message` and `details` as the system gave them, `virtualKey` read from the details
    // (0 when `code` is negative). Returns what the callback returns: 1 swallows the stroke.
    virtual std::intptr_t OnKeyEvent(int code, std::uintptr_t message, std::uint32_t virtualKey,
                                     std::intptr_t details) = 0;
};

class KeyboardHookSystem {
public:
    virtual ~KeyboardHookSystem() = default;
    // Installs the low-level keyboard hook for every thread of the desktop; its callback hands
    // each event to the key event handler. 0 when it fails.
    virtual HookHandle SetHook(WindowHandle mainWindow) = 0;
    // False when the system refused.
    virtual bool Unhook(HookHandle hook) = 0;
    // The key's state; negative while the key is down.
    virtual std::int16_t GetKeyState(int virtualKey) = 0;
    virtual std::intptr_t CallNextHook(HookHandle hook, int code, std::uintptr_t message,
                                       std::intptr_t details) = 0;
    // Posts the stop request to the main window; it is handled once the callback has returned.
    // False when the queue refused it.
    virtual bool PostStopRequest(WindowHandle mainWindow) = 0;
};

}  // namespace kursomat
