#pragma once

#include <windows.h>

#include <cstdint>

namespace kursomat::windows {

// The message the shell sends the main window about the tray icon, the mouse message in the
// place of a mouse move's coordinates. WM_MOUSEMOVE: the end-to-end tests post it as the shell
// does.
inline constexpr UINT kTrayCallbackMessage = WM_MOUSEMOVE;
// The hot key's callback posts this to the main window to ask for the stop, with the number of
// the run it was installed for: its low 32 bits in wParam, its high 32 bits in lParam, since a
// 32-bit program's wParam holds only 32 bits.
inline constexpr UINT kStopRequestMessage = WM_APP + 1;

inline WPARAM StopRequestLowBits(std::uint64_t run) {
    return static_cast<WPARAM>(run & 0xFFFFFFFFu);
}
inline LPARAM StopRequestHighBits(std::uint64_t run) {
    return static_cast<LPARAM>(run >> 32);
}
inline std::uint64_t StopRequestRun(WPARAM lowBits, LPARAM highBits) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(highBits)) << 32) |
           static_cast<std::uint32_t>(lowBits);
}

// What the hidden main window hears, handed on to the program's logic.
class MainWindowEvents {
public:
    virtual ~MainWindowEvents() = default;
    // The tray icon's notification: what the user did on it, as a mouse message.
    virtual void TrayNotification(std::uint32_t mouseMessage) = 0;
    virtual void Timer(std::uintptr_t timerId) = 0;
    // Alt+X asked run `run` to stop.
    virtual void StopRequested(std::uint64_t run) = 0;
    // Explorer restarted and made a new taskbar.
    virtual void TaskbarCreated() = 0;
    // Someone asked the window to close (it has no frame of its own to be closed from).
    virtual void CloseRequested() = 0;
    // The user logs off or the system shuts down: the process may be ended as soon as this
    // returns.
    virtual void SessionEnding() = 0;
};

}  // namespace kursomat::windows
