#pragma once
// The one wait of the program: it pumps the message queue at least once, ends when the clock
// passes its end, and sleeps until the next message or the end instead of spinning. Each message
// that wakes the sleep is pumped before the wait goes on or ends.

#include <cstdint>
#include <functional>

#include "playback/playback.h"
#include "ports/clock.h"
#include "ports/message_pump.h"

namespace kursomat {

// Ends once the clock passes `endSeconds`; an end already passed gets its one pump and no sleep.
void WaitPumpingUntil(SecondsClock& clock, MessagePump& pump, double endSeconds,
                      const std::function<bool()>& endEarly);
void WaitPumping(SecondsClock& clock, MessagePump& pump, double seconds,
                 const std::function<bool()>& endEarly);

// A glide's step waits end on deadlines counted from its start, so a step shortens by what its
// set cost and a late step is caught up at the next; a step that ends more than 50 ms past its
// deadline (a menu opened inside it, a set that hung) moves every later deadline by as much, so
// that the glide goes on at its pace rather than jumping ahead. Pauses last their length from
// their start.
class PumpingWaits final : public PlaybackWaits {
public:
    PumpingWaits(SecondsClock& clock, MessagePump& pump)
        : clock_(clock),
          pump_(pump),
          lastPumpSeconds_(clock.Seconds()),
          glideStartSeconds_(lastPumpSeconds_) {}

    void StartGlide() override;
    void Wait(WaitKind kind, std::int32_t milliseconds,
              const std::function<bool()>& endEarly) override;
    void HandleMessagesIfDue() override;

private:
    // The end of the glide's next step, `milliseconds` after the last.
    double NextDeadline(std::int32_t milliseconds);
    void CountStepsFrom(double seconds);

    SecondsClock& clock_;
    MessagePump& pump_;
    // When a wait or HandleMessagesIfDue last handled the messages (a wait's last pump is at its
    // end), or when these waits were made.
    double lastPumpSeconds_;
    // The glide's deadlines: its steps' milliseconds so far, counted from its start (or from the
    // end of its last hold-up).
    double glideStartSeconds_;
    std::int64_t glideMilliseconds_ = 0;
};

}  // namespace kursomat
