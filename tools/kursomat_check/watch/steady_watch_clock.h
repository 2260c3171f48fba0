#pragma once
// The system's steady clock, counted from the moment this clock was made.

#include <chrono>

#include "kursomat_check/watch/watch_clock.h"

namespace kursomat::check {

class SteadyWatchClock final : public WatchClock {
public:
    std::int64_t Milliseconds() override;
    void SleepUntil(std::int64_t milliseconds) override;

private:
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

}  // namespace kursomat::check
