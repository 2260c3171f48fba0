/*
 * Reads and sleeps on the same steady clock from the same origin, so a time from Milliseconds plus
 * a delay can go straight to SleepUntil.
 */
#include "kursomat_check/watch/steady_watch_clock.h"

#include <thread>

namespace kursomat::check {

std::int64_t SteadyWatchClock::Milliseconds() {
    const auto elapsed = std::chrono::steady_clock::now() - origin_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

void SteadyWatchClock::SleepUntil(std::int64_t milliseconds) {
    std::this_thread::sleep_until(origin_ + std::chrono::milliseconds(milliseconds));
}

}  // namespace kursomat::check
