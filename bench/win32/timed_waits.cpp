/*
 * Forwards every wait unchanged but records only those of kind Step, including any that ended
 * early.
 */
#include "timed_waits.h"

namespace kursomat::bench {

void TimedWaits::Wait(WaitKind kind, std::int32_t milliseconds,
                      const std::function<bool()>& endEarly) {
    const double start = clock_.Seconds();
    waits_.Wait(kind, milliseconds, endEarly);
    if (kind == WaitKind::Step) stepSeconds_.push_back(clock_.Seconds() - start);
}

}  // namespace kursomat::bench
