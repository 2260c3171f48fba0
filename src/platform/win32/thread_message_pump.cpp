/*
 * Pumps the calling thread's message queue and sleeps until a message arrives or an end time
 * passes. Each sleep waits on the queue and, where it could be set, a waitable timer together. The
 * clock, not the wait's result, decides whether the end has been reached, so a wait that ends
 * early is followed by another.
 */
#include "platform/win32/thread_message_pump.h"

#include <windows.h>

#include <cmath>

namespace kursomat::win32 {
namespace {

// Not yet in every SDK's headers; older systems refuse it and get the plain timer.
constexpr DWORD kHighResolutionTimer = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION

UniqueKernelHandle MakeWaitableTimer() {
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS);
    if (timer == nullptr) timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    return UniqueKernelHandle(timer);
}

DWORD WholeMillisecondsAbove(double seconds) {
    // Rounded up, so that 0.4 ms waits 1 ms instead of polling with a time-out of 0.
    return static_cast<DWORD>(std::ceil(seconds * 1000.0));
}

}  // namespace

ThreadMessagePump::ThreadMessagePump(SecondsClock& clock)
    : clock_(clock), timer_(MakeWaitableTimer()) {}

void ThreadMessagePump::PumpMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            // Messages behind the quit stay queued.
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void ThreadMessagePump::SleepUntilMessageOr(double endSeconds) {
    for (double left = endSeconds - clock_.Seconds(); left > 0.0;
         left = endSeconds - clock_.Seconds()) {
        if (SleepOnce(left)) return;
    }
}

bool ThreadMessagePump::SleepOnce(double seconds) {
    // The time-out backs the timer up; without a timer it is the whole wait.
    DWORD timeout = WholeMillisecondsAbove(seconds);
    DWORD handleCount = 0;
    HANDLE handles[1] = {timer_.get()};
    if (timer_) {
        LARGE_INTEGER due{};
        // Negative means relative to now: 0.01 s becomes -100000.
        due.QuadPart = -static_cast<LONGLONG>(std::ceil(seconds * 1e7));  // relative, 100 ns
        if (SetWaitableTimer(timer_.get(), &due, 0, nullptr, nullptr, FALSE)) {
            handleCount = 1;
            // One millisecond more, so that the timer normally fires first.
            timeout += 1;
        }
    }
    const DWORD woke = MsgWaitForMultipleObjectsEx(handleCount, handleCount ? handles : nullptr,
                                                   timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    // The index after the last handle stands for the queue: 1 with the timer, 0 without.
    return woke == WAIT_OBJECT_0 + handleCount;
}

}  // namespace kursomat::win32
