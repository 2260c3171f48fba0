#pragma once
// The program's waits under the rule before a glide kept its time: each step waited its length from
// its own pointer set's end, on the same pump, so that every set's cost added up over the glide.
// Kept here only, to compare what the deadlines cost against it in one run.

#include "playback/playback.h"
#include "ports/clock.h"
#include "ports/message_pump.h"

namespace kursomat::bench {

class StepFromSetWaits final : public PlaybackWaits {
public:
    StepFromSetWaits(SecondsClock& clock, MessagePump& pump) : clock_(clock), pump_(pump) {}

    void StartGlide() override {}
    void Wait(WaitKind kind, std::int32_t milliseconds,
              const std::function<bool()>& endEarly) override;
    // A glide is one command: nothing is handled between its steps.
    void HandleMessagesIfDue() override {}

private:
    SecondsClock& clock_;
    MessagePump& pump_;
};

}  // namespace kursomat::bench
