#pragma once

#include "platform/clock.h"
#include "platform/message_pump.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/short_sleep.h"

namespace kursomat::win32 {

// The user-interface thread's queue. Sleeps on a high-resolution waitable timer where the system
// offers one, so that 10 ms steps stay close to 10 ms without a finer system timer resolution.
// Where a short sleep is precise (Wine, whose server wakes waits that watch the queue on whole
// milliseconds and at a cost a glide's step cannot spare), the sleep that watches the queue
// stops 12 ms before the end, on its time-out alone, so a step does without it; a short sleep
// that does not watch the queue takes the wait to half a millisecond before the end and returns
// as if woken, so that the caller pumps; the clock is read for the rest.
class ThreadMessagePump final : public MessagePump {
public:
    explicit ThreadMessagePump(SecondsClock& clock);

    // A WM_QUIT found here is posted again, so that the loop that owns the program sees it.
    void PumpMessages() override;
    bool SleepUntilMessageOr(double endSeconds) override;

    bool HasWaitableTimer() const { return timer_ != nullptr; }

private:
    // Each true when a message came in. SleepOnce sleeps `seconds` on the timer where there is
    // one; SleepBefore sleeps on the time-out alone, in whole milliseconds, and may wake early.
    bool SleepOnce(double seconds);
    bool SleepBefore(double seconds);
    bool WaitForMessageOr(DWORD handleCount, DWORD timeout);
    // A tenth of a millisecond or two, where a sleep would end later than that.
    void ReadClockPast(double endSeconds);

    SecondsClock& clock_;
    UniqueKernelHandle timer_;
    ShortSleep shortSleep_;
};

}  // namespace kursomat::win32
