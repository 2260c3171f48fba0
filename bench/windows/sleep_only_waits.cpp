/*
 * Turns each wait into a plain sleep, ignoring its early-end test.
 */
#include "sleep_only_waits.h"

namespace kursomat::bench {

void SleepOnlyWaits::Wait(WaitKind, std::int32_t milliseconds, const std::function<bool()>&) {
    sleep_.For(milliseconds / 1000.0);
}

}  // namespace kursomat::bench
