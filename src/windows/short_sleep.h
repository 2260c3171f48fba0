#pragma once
// Sleeps of a fraction of a millisecond that do not watch the message queue: precise under Wine,
// as coarse as the system timer on Windows. Figures: BENCHMARKS.md, "The playback's waits".

#include <windows.h>

#include "ports/clock.h"

namespace kursomat::windows {

class ShortSleep {
public:
    explicit ShortSleep(SecondsClock& clock);

    // Tries a few short sleeps: true when one ends close to its length.
    bool ProvesPrecise() const;
    // Only while KeepsTime().
    void For(double seconds);
    // False where the system lacks the sleep, and after a run of sleeps that ended late: the
    // system timer's resolution, which another program may keep fine for a while, is coarse again.
    bool KeepsTime() const;

private:
    using DelayExecution = LONG(WINAPI*)(BOOLEAN alertable, const LARGE_INTEGER* interval);

    // The seconds it took.
    double MeasuredSleep(double seconds) const;

    SecondsClock& clock_;
    DelayExecution delay_ = nullptr;
    int lateInARow_ = 0;
};

}  // namespace kursomat::windows
