#pragma once
// The finer system timer a play asks for where the pump's sleeps need one to keep their 10 ms
// steps. It is held for the play alone, not while the run waits idle between ticks: a finer timer
// wakes the whole system more often.

#include "ports/message_pump.h"

namespace kursomat {

// Held around a play: the request is given back whatever way the play ends (played whole,
// stopped, refused, left to a new run, closed).
class FinerSystemTimer {
public:
    explicit FinerSystemTimer(MessagePump& pump);
    ~FinerSystemTimer();
    FinerSystemTimer(const FinerSystemTimer&) = delete;
    FinerSystemTimer& operator=(const FinerSystemTimer&) = delete;

private:
    MessagePump& pump_;
    // Only a request the system took is given back.
    bool held_ = false;
};

}  // namespace kursomat
