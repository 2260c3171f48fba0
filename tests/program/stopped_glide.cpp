/*
 * Catches a glide to the right early on its row, types Alt+X, and then reads the tracked positions
 * over four seconds to show that the pointer stays put.
 */
#include "stopped_glide.h"

#include <gmock/gmock.h>

#include "key_injector.h"
#include "wait_until.h"

namespace kursomat::e2e {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::Not;

bool TypeAltXEarlyInTheGlide(const PointerTracker& pointer, ScreenPoint start) {
    const bool underWay = WaitUntil(
        [&] {
            const ScreenPoint now = pointer.Latest();
            return now.y == start.y && now.x > start.x + 20;
        },
        5s);
    if (!underWay) return false;
    // Read before the keys are typed, so it tells how far the glide was when the stop was asked
    // for: from x = 100, 399 is early enough and 400 is not.
    const ScreenPoint beforeStop = pointer.Latest();
    TypeAltX();
    return beforeStop.x < start.x + 300;
}

ScreenPoint ExpectTheGlideStoppedShortOf(const PointerTracker& pointer, ScreenPoint start,
                                         ScreenPoint target) {
    LetTimePass(1s);
    const ScreenPoint stoppedAt = pointer.Latest();
    LetTimePass(3s);
    EXPECT_EQ(pointer.Latest(), stoppedAt) << "the pointer moved on after the stop";
    EXPECT_THAT(pointer.Path(), Not(Contains(target))) << "the stopped glide reached its target";
    EXPECT_EQ(stoppedAt.y, start.y);
    EXPECT_LT(stoppedAt.x, target.x);
    return stoppedAt;
}

}  // namespace kursomat::e2e
