#include "playback/pumping_wait.h"

namespace kursomat {
namespace {

constexpr double kHoldUpSeconds = 0.05;

double Seconds(std::int64_t milliseconds) {
    return static_cast<double>(milliseconds) / 1000.0;
}

}  // namespace

void WaitPumpingUntil(SecondsClock& clock, MessagePump& pump, double endSeconds,
                      const std::function<bool()>& endEarly) {
    // No pump before the first sleep: the sleep returns at once for a message already waiting,
    // and an empty queue looked at twice in a row costs the Wine server's work twice. A sleep
    // that ran past its end found nothing to pump.
    bool pumped = false;
    while (!endEarly() && clock.Seconds() <= endSeconds) {
        if (pump.SleepUntilMessageOr(endSeconds)) {
            pump.PumpMessages();
            pumped = true;
        }
    }
    if (!pumped) pump.PumpMessages();
}

void WaitPumping(SecondsClock& clock, MessagePump& pump, double seconds,
                 const std::function<bool()>& endEarly) {
    WaitPumpingUntil(clock, pump, clock.Seconds() + seconds, endEarly);
}

void PumpingWaits::StartGlide() {
    CountStepsFrom(clock_.Seconds());
}

void PumpingWaits::Wait(WaitKind kind, std::int32_t milliseconds,
                        const std::function<bool()>& endEarly) {
    const bool step = kind == WaitKind::Step;
    const double end = step ? NextDeadline(milliseconds) : clock_.Seconds() + Seconds(milliseconds);
    WaitPumpingUntil(clock_, pump_, end, endEarly);
    lastPumpSeconds_ = clock_.Seconds();
    // Held up: the glide goes on from here at its pace.
    if (step && lastPumpSeconds_ > end + kHoldUpSeconds) CountStepsFrom(lastPumpSeconds_);
}

void PumpingWaits::HandleMessagesIfDue() {
    constexpr double kMessagesDueSeconds = kStepMilliseconds / 1000.0;
    const double now = clock_.Seconds();
    // The due time is added rather than the elapsed time subtracted, so that a clock that reads
    // exactly 10 ms after the last pump counts as due.
    if (now < lastPumpSeconds_ + kMessagesDueSeconds) return;
    pump_.PumpMessages();
    lastPumpSeconds_ = now;
}

double PumpingWaits::NextDeadline(std::int32_t milliseconds) {
    glideMilliseconds_ += milliseconds;
    return glideStartSeconds_ + Seconds(glideMilliseconds_);
}

void PumpingWaits::CountStepsFrom(double seconds) {
    glideStartSeconds_ = seconds;
    glideMilliseconds_ = 0;
}

}  // namespace kursomat
