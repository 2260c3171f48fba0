#include "shell/stop_hot_key.h"

namespace kursomat {

void StopHotKey::Install(WindowHandle mainWindow) {
    mainWindow_ = mainWindow;
    armed_ = true;
    hook_ = system_.SetHook(mainWindow);
}

void StopHotKey::Remove() {
    armed_ = false;
    // A hook the system would not remove is inert all the same: the callback passes every
    // stroke on once disarmed.
    static_cast<void>(system_.Unhook(hook_));
}

void StopHotKey::MainWindowGone() {
    armed_ = false;
}

std::intptr_t StopHotKey::OnKeyEvent(int code, std::uintptr_t message, std::uint32_t virtualKey,
                                     std::intptr_t details) {
    if (code >= 0 && armed_ && system_.GetKeyState(kAltKey) < 0 && virtualKey == kXKey &&
        (message == kKeyDown || message == kKeyDownWithAlt)) {
        // Only the first match is swallowed, so an auto-repeated X reaches the window in front
        // while the stop request is still on its way. The queue refuses a post only when it is
        // full, which a program that answers its messages never reaches.
        armed_ = false;
        static_cast<void>(system_.PostStopRequest(mainWindow_));
        return 1;
    }
    return system_.CallNextHook(hook_, code, message, details);
}

}  // namespace kursomat
