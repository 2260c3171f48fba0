#include "windows/performance_clock.h"

#include <windows.h>

#include <algorithm>

namespace kursomat::windows {
namespace {

std::int64_t Counter() {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

}  // namespace

PerformanceClock::PerformanceClock() {
    LARGE_INTEGER frequency{};
    if (QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0) {
        frequency_ = frequency.QuadPart;
    }
    start_ = Counter();
}

double PerformanceClock::Seconds() {
    const std::int64_t ticks = Counter() - start_;
    // Whole seconds and the remainder apart, so that no precision is lost after a long uptime.
    const double seconds =
        static_cast<double>(ticks / frequency_) +
        static_cast<double>(ticks % frequency_) / static_cast<double>(frequency_);
    // The counter is monotonic; the guard keeps the promise even on a faulty one.
    last_ = std::max(last_, seconds);
    return last_;
}

}  // namespace kursomat::windows
