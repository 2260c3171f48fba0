#pragma once

namespace kursomat {

// The user-interface thread's message queue.
class MessagePump {
public:
    virtual ~MessagePump() = default;
    // Handles every pending message, then returns.
    virtual void PumpMessages() = 0;
    // Sleeps until a message arrives or the seconds clock reaches `endSeconds`, whichever
    // comes first; returns at once when either already holds. Handles no message itself.
    virtual void SleepUntilMessageOr(double endSeconds) = 0;
};

}  // namespace kursomat
