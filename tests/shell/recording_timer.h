#pragma once
// A periodic timer that records every interval it is given; ticks are the test's to call.

#include <cstdint>
#include <vector>

#include "platform/periodic_timer.h"

namespace kursomat::testing {

class RecordingTimer final : public PeriodicTimer {
public:
    void SetInterval(std::uint32_t milliseconds) override { intervals.push_back(milliseconds); }
    // The interval in force: 0 (disarmed) until the first SetInterval.
    std::uint32_t Interval() const { return intervals.empty() ? 0 : intervals.back(); }

    std::vector<std::uint32_t> intervals;
};

}  // namespace kursomat::testing
