#pragma once

#include <cstdint>

#include "ports/clock.h"

namespace kursomat::windows {

// Seconds since the clock was made, from the performance counter: monotonic and finer than a
// microsecond.
class PerformanceClock final : public SecondsClock {
public:
    PerformanceClock();
    double Seconds() override;

private:
    std::int64_t start_ = 0;
    std::int64_t frequency_ = 1;
    double last_ = 0.0;
};

}  // namespace kursomat::windows
