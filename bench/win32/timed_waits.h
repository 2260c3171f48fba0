#pragma once
// Measures, with the program's own clock, how long each step wait of a playback really lasts.

#include <vector>

#include "playback/playback.h"
#include "ports/clock.h"

namespace kursomat::bench {

class TimedWaits final : public PlaybackWaits {
public:
    TimedWaits(PlaybackWaits& waits, SecondsClock& clock) : waits_(waits), clock_(clock) {}

    void Wait(WaitKind kind, std::int32_t milliseconds,
              const std::function<bool()>& endEarly) override;
    void HandleMessagesIfDue() override { waits_.HandleMessagesIfDue(); }

    // Each step wait's length in seconds, in order.
    const std::vector<double>& StepSeconds() const { return stepSeconds_; }

private:
    PlaybackWaits& waits_;
    SecondsClock& clock_;
    std::vector<double> stepSeconds_;
};

}  // namespace kursomat::bench
