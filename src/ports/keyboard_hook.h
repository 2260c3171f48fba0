#pragma once
// The system-wide low-level keyboard hook, and Alt+X as a system hot key beside it, as the stop
// hot key uses them. Both live on a thread of their own, so that no work of the run's thread ever
// holds up a key stroke.

#include <cstdint>

namespace kursomat {

// What decides about each key event the hook's callback hears. Called on the hook's own thread:
// it must only decide (no lock, no allocation, no message sent and waited for).
class KeyEventHandler {
public:
    virtual ~KeyEventHandler() = default;
    // `code`, `message` and `details` as the system gave them, `virtualKey` read from the details
    // (0 when `code` is negative). Returns what the callback returns: 1 swallows the stroke.
    virtual std::intptr_t OnKeyEvent(int code, std::uintptr_t message, std::uint32_t virtualKey,
                                     std::intptr_t details) = 0;
    // The system hot key Alt+X came in: a stroke the hook did not swallow (it saw none of the
    // keys of an elevated window in front, or the system removed it after a time-out).
    virtual void OnHotKey() = 0;
};

class KeyboardHookSystem {
public:
    virtual ~KeyboardHookSystem() = default;
    // Starts the hook's thread, which installs the low-level keyboard hook for every thread of
    // the desktop and registers Alt+X as a system hot key, and hands each event of either to
    // `handler` until RemoveHook. Returns once the hook is in (true) or refused (false; no thread
    // is left then). A hot key the system refuses leaves the hook alone.
    virtual bool InstallHook(KeyEventHandler& handler) = 0;
    // Removes the hook and the hot key and waits for their thread to end; nothing when no hook is
    // in.
    virtual void RemoveHook() = 0;
    // Unregisters the hot key once the handler's call has returned (it posts the thread a
    // message), so that later strokes reach the window in front. Called on the hook's thread.
    virtual void ReleaseHotKey() = 0;
    // Whether the key is held down now, by the desktop-wide state: the hook's thread has no
    // window, so its own key state never changes. Called on the hook's thread.
    virtual bool IsKeyDown(int virtualKey) = 0;
    // Hands the event on to the next hook. Called on the hook's thread.
    virtual std::intptr_t CallNextHook(int code, std::uintptr_t message, std::intptr_t details) = 0;
    // Posts the stop request of run `run` to the run's thread; it is handled once the callback
    // has returned. False when the queue refused it. Called on the hook's thread.
    virtual bool PostStopRequest(std::uint64_t run) = 0;
};

}  // namespace kursomat
