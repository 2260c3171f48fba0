#include "playback/pumping_wait.h"

namespace kursomat {

void WaitPumping(SecondsClock& clock, MessagePump& pump, double seconds,
                 const std::function<bool()>& endEarly) {
    const double end = clock.Seconds() + seconds;
    // No pump before the first sleep: the sleep returns at once for a message already waiting,
    // and an empty queue looked at twice in a row costs the Wine server's work twice. A sleep
    // that ran past its end found nothing to pump.
    bool pumped = false;
    while (!endEarly() && clock.Seconds() <= end) {
        if (pump.SleepUntilMessageOr(end)) {
            pump.PumpMessages();
            pumped = true;
        }
    }
    if (!pumped) pump.PumpMessages();
}

void PumpingWaits::Wait(WaitKind, std::int32_t milliseconds,
                        const std::function<bool()>& endEarly) {
    WaitPumping(clock_, pump_, milliseconds / 1000.0, endEarly);
    lastPumpSeconds_ = clock_.Seconds();
}

void PumpingWaits::HandleMessagesIfDue() {
    constexpr double kMessagesDueSeconds = kStepMilliseconds / 1000.0;
    const double now = clock_.Seconds();
    if (now - lastPumpSeconds_ < kMessagesDueSeconds) return;
    pump_.PumpMessages();
    lastPumpSeconds_ = now;
}

}  // namespace kursomat
