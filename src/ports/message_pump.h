#pragma once

namespace kursomat {

// The user-interface thread's message queue.
class MessagePump {
public:
    virtual ~MessagePump() = default;
    // Handles every pending message, then returns.
    virtual void PumpMessages() = 0;
    // Sleeps until a message arrives or the seconds clock passes `endSeconds`, whichever comes
    // first; returns at once when either already holds. Handles no message itself. False when
    // the end has passed without a message waking it; true when one did (or it cannot tell).
    virtual bool SleepUntilMessageOr(double endSeconds) = 0;

    // True where the sleeps keep 10 ms steps only while the system timer ticks every
    // millisecond: the system has no high-resolution timer to sleep on.
    virtual bool SleepsNeedFinerSystemTimer() const = 0;
    // Asks the system for a 1 ms timer; false when it refuses, and then nothing is owed back.
    virtual bool RequestFinerSystemTimer() = 0;
    // Gives back one request the system took.
    virtual void ReleaseFinerSystemTimer() = 0;
    // Sleeps until the seconds clock passes `endSeconds` without looking at the queue: for the
    // program's last moments, when the queue holds its end (WM_QUIT), which would wake every
    // sleep that looks at it at once.
    virtual void SleepUntil(double endSeconds) = 0;
};

}  // namespace kursomat
