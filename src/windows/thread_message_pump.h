#pragma once

#include "ports/clock.h"
#include "ports/message_pump.h"
#include "windows/scoped_handles.h"
#include "windows/short_sleep.h"

namespace kursomat::windows {

// How the waits sleep. The composition root takes PreciseShortSleep where
// ShortSleep::ProvesPrecise(), and WaitableTimer elsewhere.
enum class WaitPath {
    // Windows: the high-resolution waitable timer, precise by itself.
    WaitableTimer,
    // Wine: short sleeps that do not watch the queue, then the clock read to the end, since a
    // sleep that watches the queue is coarse there and costly.
    PreciseShortSleep,
};

// The user-interface thread's queue. Why each path sleeps as it does, with the figures:
// BENCHMARKS.md, "The two paths of the waits".
class ThreadMessagePump final : public MessagePump {
public:
    // A run of late short sleeps sends PreciseShortSleep to the timer for good.
    ThreadMessagePump(SecondsClock& clock, WaitPath path);

    // A WM_QUIT found here is posted again, so that the loop that owns the program sees it.
    void PumpMessages() override;
    bool SleepUntilMessageOr(double endSeconds) override;
    void SleepUntil(double endSeconds) override;

    bool HasWaitableTimer() const { return timer_ != nullptr; }
    // The path taken now.
    WaitPath Path() const;

private:
    // Each true when a message came in. SleepOnce sleeps `seconds` on the timer where there is
    // one; SleepBefore sleeps on the time-out alone, in whole milliseconds, and may wake early.
    bool SleepOnce(double seconds);
    bool SleepBefore(double seconds);
    bool WaitForMessageOr(DWORD handleCount, DWORD timeout);
    // A tenth of a millisecond or two, where a sleep would end later than that.
    void ReadClockPast(double endSeconds);

    SecondsClock& clock_;
    WaitPath path_;
    UniqueKernelHandle timer_;
    ShortSleep shortSleep_;
};

}  // namespace kursomat::windows
