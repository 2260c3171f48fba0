/*
 * Pumps messages before each test of endEarly and the clock, so even a zero-length wait pumps
 * once.
 */
#include "busy_waits.h"

namespace kursomat::bench {

void BusyWaits::Wait(WaitKind, std::int32_t milliseconds, const std::function<bool()>& endEarly) {
    const double end = clock_.Seconds() + milliseconds / 1000.0;
    for (;;) {
        pump_.PumpMessages();
        if (endEarly() || clock_.Seconds() > end) return;
    }
}

}  // namespace kursomat::bench
