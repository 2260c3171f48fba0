#pragma once
// TimerRepet's interval for a repeat period given in seconds.

#include <cstdint>

namespace kursomat {

// The longest period the system's timers take (USER_TIMER_MAXIMUM), about 24.8 days.
inline constexpr std::uint32_t kLongestTimerPeriod = 0x7FFFFFFF;

// The period in whole milliseconds, halves to even (the product in double precision). A negative
// period gives 0, which leaves the timer disarmed; one too long for the timer is cut to the
// longest period it takes, so the run stays armed.
std::uint32_t RepeatIntervalMilliseconds(float repeatSeconds);

}  // namespace kursomat
