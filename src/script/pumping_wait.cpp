#include "script/pumping_wait.h"

namespace kursomat {

void WaitPumping(SecondsClock& clock, MessagePump& pump, double seconds,
                 const std::function<bool()>& endEarly) {
    const double end = clock.Seconds() + seconds;
    pump.PumpMessages();
    // A sleep that ran past the end found no message to pump: the wait ends without another
    // round trip to the system, which would only make it late.
    while (!endEarly() && clock.Seconds() <= end) {
        if (pump.SleepUntilMessageOr(end)) pump.PumpMessages();
    }
}

void PumpingWaits::Wait(WaitKind, std::int32_t milliseconds,
                        const std::function<bool()>& endEarly) {
    WaitPumping(clock_, pump_, milliseconds / 1000.0, endEarly);
}

}  // namespace kursomat
