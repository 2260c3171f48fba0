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
    // Sleeps until the seconds clock passes `endSeconds` without looking at the queue: for the
    // program's last moments, when the queue holds its end (WM_QUIT), which would wake every
    // sleep that looks at it at once.
    virtual void SleepUntil(double endSeconds) = 0;
};

}  // namespace kursomat
