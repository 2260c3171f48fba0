#include "step_from_set_waits.h"

#include "playback/pumping_wait.h"

namespace kursomat::bench {

void StepFromSetWaits::Wait(WaitKind, std::int32_t milliseconds,
                            const std::function<bool()>& endEarly) {
    WaitPumping(clock_, pump_, milliseconds / 1000.0, endEarly);
}

}  // namespace kursomat::bench
