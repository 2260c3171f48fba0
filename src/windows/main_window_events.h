#pragma once

#include <windows.h>

#include <cstdint>

namespace kursomat::windows {

// The message the shell sends the main window about the tray icon, the mouse message in the
// place of a mouse move's coordinates. WM_MOUSEMOVE: the end-to-end tests post it as the shell
// does.
inline constexpr UINT kTrayCallbackMessage = WM_MOUSEMOVE;
// The hot key's callback posts this to the main window to ask for the stop; wParam is the number
// of the run it was installed for.
inline constexpr UINT kStopRequestMessage = WM_APP + 1;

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
