#include "windows/thread_message_pump.h"

#include <windows.h>
// After <windows.h>, which it needs.
#include <mmsystem.h>

#include <algorithm>
#include <cmath>

#include "windows/procedure_cast.h"

namespace kursomat::windows {
namespace {

// Not yet in every SDK's headers; older systems refuse it and get the plain timer.
constexpr DWORD kHighResolutionTimer = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION

// The system timer's period a play asks for where the sleeps end on its tick.
constexpr UINT kFinerTimerMilliseconds = 1;

// On the short-sleep path the sleep that watches the queue stops this long before the end, so a
// step (10 ms) does without it. Why: BENCHMARKS.md, "The playback's waits".
constexpr double kUnwatchedSeconds = 0.012;
// How long before the end the short sleep stops, the clock read for the rest: room for the
// sleep's lateness and the look at the queue after it, under Wine about 0.1 and 0.15 ms. Every
// step reads the clock for what is left of it, so more room is processor time spent: 0.5 ms left
// a quarter of a millisecond to read out. A step that ends late is caught up at the next deadline.
// Figures: BENCHMARKS.md, as above.
constexpr double kReadClockSeconds = 0.0003;

DWORD WholeMillisecondsAbove(double seconds) {
    return static_cast<DWORD>(std::ceil(seconds * 1000.0));
}

}  // namespace

ThreadMessagePump::SleepTimer ThreadMessagePump::MakeSleepTimer(
    HighResolutionTimer highResolution) {
    if (highResolution == HighResolutionTimer::WhereOffered) {
        HANDLE timer =
            CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS);
        if (timer != nullptr) return {UniqueKernelHandle(timer), true};
    }
    return {UniqueKernelHandle(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS)),
            false};
}

ThreadMessagePump::ThreadMessagePump(SecondsClock& clock, WaitPath path,
                                     HighResolutionTimer highResolution, ProcedureFinder find)
    : clock_(clock), path_(path), timer_(MakeSleepTimer(highResolution)), shortSleep_(clock) {
    if (timer_.highResolution) return;
    beginTimerPeriod_ =
        ProcedureAs<TimerPeriodFunction>(find(SystemLibrary::Winmm, "timeBeginPeriod"));
    endTimerPeriod_ = ProcedureAs<TimerPeriodFunction>(find(SystemLibrary::Winmm, "timeEndPeriod"));
}

bool ThreadMessagePump::RequestFinerSystemTimer() {
    // Without the pair, a request could not be given back.
    if (beginTimerPeriod_ == nullptr || endTimerPeriod_ == nullptr) return false;
    return beginTimerPeriod_(kFinerTimerMilliseconds) == TIMERR_NOERROR;
}

void ThreadMessagePump::ReleaseFinerSystemTimer() {
    if (endTimerPeriod_ != nullptr) endTimerPeriod_(kFinerTimerMilliseconds);
}

WaitPath ThreadMessagePump::Path() const {
    return shortSleep_.KeepsTime() ? path_ : WaitPath::WaitableTimer;
}

void ThreadMessagePump::PumpMessages() {
    // The sleep's own call with no time looks at the queue: under Wine it asks the server less
    // than PeekMessage on an empty queue does, and most pumps of a glide find the queue empty.
    if (!WaitForMessageOr(0, 0)) return;
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool ThreadMessagePump::SleepUntilMessageOr(double endSeconds) {
    for (double left = endSeconds - clock_.Seconds(); left >= 0.0;
         left = endSeconds - clock_.Seconds()) {
        if (Path() == WaitPath::WaitableTimer) {
            if (SleepOnce(left)) return true;
        } else if (left <= kReadClockSeconds) {
            ReadClockPast(endSeconds);
        } else if (left <= kUnwatchedSeconds) {
            // Nothing watched the queue meanwhile: the caller pumps.
            shortSleep_.For(left - kReadClockSeconds);
            return true;
        } else if (SleepBefore(left - kUnwatchedSeconds)) {
            return true;
        }
    }
    return false;
}

void ThreadMessagePump::SleepUntil(double endSeconds) {
    for (double left = endSeconds - clock_.Seconds(); left >= 0.0;
         left = endSeconds - clock_.Seconds()) {
        Sleep(WholeMillisecondsAbove(left));
    }
}

void ThreadMessagePump::ReadClockPast(double endSeconds) {
    while (clock_.Seconds() <= endSeconds) YieldProcessor();
}

bool ThreadMessagePump::SleepOnce(double seconds) {
    // The time-out backs the timer up; without a timer it is the whole wait.
    DWORD timeout = WholeMillisecondsAbove(seconds);
    DWORD handleCount = 0;
    if (timer_.handle) {
        LARGE_INTEGER due{};
        due.QuadPart = -static_cast<LONGLONG>(std::ceil(seconds * 1e7));  // relative, 100 ns
        if (SetWaitableTimer(timer_.handle.get(), &due, 0, nullptr, nullptr, FALSE)) {
            handleCount = 1;
            timeout += 1;
        }
    }
    return WaitForMessageOr(handleCount, timeout);
}

bool ThreadMessagePump::SleepBefore(double seconds) {
    // Rounded down, so that it wakes before the short sleep's part, but never to no sleep at all;
    // the timer would only cost one more call of the system (of the Wine server) for each wait.
    return WaitForMessageOr(0, std::max<DWORD>(1, static_cast<DWORD>(seconds * 1000.0)));
}

bool ThreadMessagePump::WaitForMessageOr(DWORD handleCount, DWORD timeout) {
    HANDLE handles[1] = {timer_.handle.get()};
    const DWORD woke = MsgWaitForMultipleObjectsEx(handleCount, handleCount ? handles : nullptr,
                                                   timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    // A failed wait cannot tell: the caller pumps.
    return woke != WAIT_TIMEOUT && !(handleCount == 1 && woke == WAIT_OBJECT_0);
}

}  // namespace kursomat::windows
