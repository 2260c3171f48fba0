#pragma once
// The one wait of the program: it pumps the message queue at least once, ends when the clock
// passes its end, and sleeps until the next message or the end instead of spinning. Each message
// that wakes the sleep is pumped before the wait goes on or ends.

#include <functional>

#include "playback/playback.h"
#include "ports/clock.h"
#include "ports/message_pump.h"

namespace kursomat {

void WaitPumping(SecondsClock& clock, MessagePump& pump, double seconds,
                 const std::function<bool()>& endEarly);

class PumpingWaits final : public PlaybackWaits {
public:
    PumpingWaits(SecondsClock& clock, MessagePump& pump)
        : clock_(clock), pump_(pump), lastPumpSeconds_(clock.Seconds()) {}

    void Wait(WaitKind kind, std::int32_t milliseconds,
              const std::function<bool()>& endEarly) override;
    void HandleMessagesIfDue() override;

private:
    SecondsClock& clock_;
    MessagePump& pump_;
    // When a wait or HandleMessagesIfDue last handled the messages (a wait's last pump is at its
    // end), or when these waits were made.
    double lastPumpSeconds_;
};

}  // namespace kursomat
