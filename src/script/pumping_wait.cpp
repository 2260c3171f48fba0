#include "script/pumping_wait.h"

namespace kursomat {

void WaitPumping(SecondsClock& clock, MessagePump& pump, double seconds,
                 const std::function<bool()>& endEarly) {
    const double end = clock.Seconds() + seconds;
    for (;;) {
        pump.PumpMessages();
        if (endEarly()) return;
        if (clock.Seconds() > end) return;
        pump.SleepUntilMessageOr(end);
    }
}

void PumpingWaits::Wait(WaitKind, std::int32_t milliseconds,
                        const std::function<bool()>& endEarly) {
    WaitPumping(clock_, pump_, milliseconds / 1000.0, endEarly);
}

}  // namespace kursomat
