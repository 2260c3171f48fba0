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
    std::uint64_t run = 0;
    // Only the first match is swallowed, so an auto-repeated X reaches the window in front while
    // the stop request is on its way.
    if (xKeyDown && armedRun_.load() != 0 && system_.IsKeyDown(kAltKey) && ClaimStop(run)) {
        StopRun(run);
        return 1;
    }
    return system_.CallNextHook(code, message, details);
}

void StopHotKey::OnHotKey() {
    std::uint64_t run = 0;
    if (ClaimStop(run)) StopRun(run);
}

bool StopHotKey::ClaimStop(std::uint64_t& run) {
    run = armedRun_.load();
    return run != 0 && armedRun_.compare_exchange_strong(run, 0);
}

void StopHotKey::StopRun(std::uint64_t run) {
    // The flag stops a play at once, before the request is handled; the queue refuses a post only
    // when it is full. Once the run is stopped, Alt+X belongs to the window in front again.
    raisedRun_.store(run);
    static_cast<void>(system_.PostStopRequest(run));
    system_.ReleaseHotKey();
}

}  // namespace kursomat
