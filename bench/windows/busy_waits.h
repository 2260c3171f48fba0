#pragma once
// The reference the program's waits are measured against: the waits as first written, which pump,
// read the clock and test without ever sleeping, and so keep one processor busy. Kept here only.

#include "playback/playback.h"
#include "ports/clock.h"
#include "ports/message_pump.h"

namespace kursomat::bench {

class BusyWaits final : public PlaybackWaits {
public:
    BusyWaits(SecondsClock& clock, MessagePump& pump) : clock_(clock), pump_(pump) {}

    // As first written, each step waited its length from its own set.
    void StartGlide() override {}
    void Wait(WaitKind kind, std::int32_t milliseconds,
              const std::function<bool()>& endEarly) override;
    // As first written, the play handled messages only inside its waits.
    void HandleMessagesIfDue() override {}

private:
    SecondsClock& clock_;
    MessagePump& pump_;
};

}  // namespace kursomat::bench
