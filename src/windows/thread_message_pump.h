#pragma once

#include "ports/clock.h"
#include "ports/message_pump.h"
#include "windows/later_system_functions.h"
#include "windows/scoped_handles.h"
#include "windows/short_sleep.h"

namespace kursomat::windows {

// How the waits sleep. The composition root takes PreciseShortSleep where
// ShortSleep::ProvesPrecise(), and WaitableTimer elsewhere.
enum class WaitPath {
    // Windows: the high-resolution waitable timer, precise by itself. Before Windows 10 version
    // 1803 a plain one, precise while a play holds a finer system timer.
    WaitableTimer,
    // Wine: short sleeps that do not watch the queue, then the clock read to the end, since a
    // sleep that watches the queue is coarse there and costly.
    PreciseShortSleep,
};

// Whether the pump may sleep on the high-resolution waitable timer. Windows before 10 version
// 1803 has none; Hidden takes that system's path on a later one (the tests).
enum class HighResolutionTimer { WhereOffered, Hidden };

// The user-interface thread's queue. Why each path sleeps as it does, with the figures:
// BENCHMARKS.md, "The playback's waits".
class ThreadMessagePump final : public MessagePump {
public:
    // A run of late short sleeps sends PreciseShortSleep to the timer for good.
    // winmm.dll's timer functions are looked up through `find` where the pump has no
    // high-resolution timer: by its full path, as winmm.dll is no library the loader keeps.
    ThreadMessagePump(SecondsClock& clock, WaitPath path,
                      HighResolutionTimer highResolution = HighResolutionTimer::WhereOffered,
                      ProcedureFinder find = &FindSystemProcedure);

    // A WM_QUIT found here is posted again, so that the loop that owns the program sees it.
    void PumpMessages() override;
    bool SleepUntilMessageOr(double endSeconds) override;
    // A plain waitable timer, and a sleep on the time-out alone, end on the system timer's tick.
    bool SleepsNeedFinerSystemTimer() const override { return !timer_.highResolution; }
    bool RequestFinerSystemTimer() override;
    void ReleaseFinerSystemTimer() override;
    void SleepUntil(double endSeconds) override;

    bool HasWaitableTimer() const { return timer_.handle != nullptr; }
    bool HasHighResolutionTimer() const { return timer_.highResolution; }
    // The path taken now.
    WaitPath Path() const;

private:
    struct SleepTimer {
        UniqueKernelHandle handle;
        bool highResolution = false;
    };
    static SleepTimer MakeSleepTimer(HighResolutionTimer highResolution);
    // timeBeginPeriod and timeEndPeriod.
    using TimerPeriodFunction = UINT(WINAPI*)(UINT milliseconds);

    // Each true when a message came in. SleepOnce sleeps `seconds` on the timer where there is
    // one; SleepBefore sleeps on the time-out alone, in whole milliseconds, and may wake early.
    bool SleepOnce(double seconds);
    bool SleepBefore(double seconds);
    bool WaitForMessageOr(DWORD handleCount, DWORD timeout);
    // A tenth of a millisecond or two, where a sleep would end later than that.
    void ReadClockPast(double endSeconds);

    SecondsClock& clock_;
    WaitPath path_;
    SleepTimer timer_;
    TimerPeriodFunction beginTimerPeriod_ = nullptr;
    TimerPeriodFunction endTimerPeriod_ = nullptr;
    ShortSleep shortSleep_;
};

}  // namespace kursomat::windows
