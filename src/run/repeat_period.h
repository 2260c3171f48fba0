#pragma once
// repeatTimer's interval for a repeat period given in seconds.

#include <cstdint>

namespace kursomat {

// The longest period the system's timers take (USER_TIMER_MAXIMUM), about 24.8 days.
inline constexpr std::uint32_t kLongestTimerPeriod = 0x7FFFFFFF;
// The shortest period the system's timers take (USER_TIMER_MINIMUM).
inline constexpr std::uint32_t kShortestTimerPeriod = 10;

// The period in whole milliseconds, halves to even (the product in double precision). A negative
// period gives 0, which leaves the timer disarmed; a positive one shorter than the shortest
// period gives the shortest (the system's timer would run it so), and one too long for the timer
// the longest, so that the run stays armed.
std::uint32_t RepeatIntervalMilliseconds(float repeatSeconds);

}  // namespace kursomat
