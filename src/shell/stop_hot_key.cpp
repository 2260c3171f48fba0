#include "shell/stop_hot_key.h"

namespace kursomat {

bool StopHotKey::Install(std::uint64_t run) {
    Remove();
    armedRun_.store(run);
    installed_ = system_.InstallHook(*this);
    if (!installed_) armedRun_.store(0);
    return installed_;
}

void StopHotKey::Remove() {
    armedRun_.store(0);
    if (!installed_) return;
    installed_ = false;
    system_.RemoveHook();
}

std::intptr_t StopHotKey::OnKeyEvent(int code, std::uintptr_t message, std::uint32_t virtualKey,
                                     std::intptr_t details) {
    const bool xKeyDown =
        code >= 0 && virtualKey == kXKey && (message == kKeyDown || message == kKeyDownWithAlt);
    std::uint64_t run = armedRun_.load();
    if (xKeyDown && run != 0 && system_.IsKeyDown(kAltKey) &&
        armedRun_.compare_exchange_strong(run, 0)) {
        // Only the first match is swallowed, so an auto-repeated X reaches the window in front
        // while the stop request is on its way. The flag stops a play at once, before the
        // request is handled; the queue refuses a post only when it is full.
        raisedRun_.store(run);
        static_cast<void>(system_.PostStopRequest(run));
        return 1;
    }
    return system_.CallNextHook(code, message, details);
}

}  // namespace kursomat
