#pragma once
// Sleeps of a fraction of a millisecond that do not watch the message queue, where the system
// gives them precisely. Under Wine, ntdll's NtDelayExecution sleeps inside the process to the
// microsecond, while a wait that watches the queue is woken by the Wine server on whole
// milliseconds; on Windows the delay follows the system timer's resolution (often 15.6 ms), and
// the high-resolution waitable timer alone is precise.

#include <windows.h>

#include "platform/clock.h"

namespace kursomat::win32 {

class ShortSleep {
public:
    // Tries a few short sleeps: precise when one ends close to its length.
    explicit ShortSleep(SecondsClock& clock);

    bool IsPrecise() const { return precise_; }
    // Only while IsPrecise(). A run of sleeps that end late (the system's timer resolution was
    // made coarse since) ends IsPrecise().
    void For(double seconds);

private:
    using DelayExecution = LONG(WINAPI*)(BOOLEAN alertable, const LARGE_INTEGER* interval);

    SecondsClock& clock_;
    DelayExecution delay_ = nullptr;
    bool precise_ = false;
    int lateInARow_ = 0;
};

}  // namespace kursomat::win32
