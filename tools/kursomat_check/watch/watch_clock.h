#pragma once
// watch's time: whole milliseconds on a clock that never falls back, and sleeping on it. The
// run's rules read the same clock in seconds.

#include <cstdint>

#include "ports/clock.h"

namespace kursomat::check {

class WatchClock : public SecondsClock {
public:
    virtual std::int64_t Milliseconds() = 0;
    // Returns at `milliseconds` or soon after.
    virtual void SleepUntil(std::int64_t milliseconds) = 0;

    double Seconds() final { return static_cast<double>(Milliseconds()) / 1000.0; }
};

}  // namespace kursomat::check
