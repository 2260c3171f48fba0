// The finer system timer around a play: asked for only where the system has no high-resolution
// timer, held while the guard lives, and given back only when the system took it.

#include "playback/finer_system_timer.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "fake_desktop.h"

namespace kursomat::test {
namespace {

struct TimerCase {
    const char* name;
    bool highResolutionTimer;
    bool systemRefuses;
    int requests;
    int heldDuringPlay;
};

class FinerSystemTimerTest : public ::testing::TestWithParam<TimerCase> {
protected:
    FakeClock clock;
    FakePump pump{clock};
};

TEST_P(FinerSystemTimerTest, HeldWhileTheGuardLivesAndGivenBackAfter) {
    const TimerCase& c = GetParam();
    pump.highResolutionTimer = c.highResolutionTimer;
    pump.refusesFinerTimer = c.systemRefuses;
    {
        const FinerSystemTimer finerTimer(pump);
        EXPECT_EQ(pump.finerTimerRequests, c.requests);
        EXPECT_EQ(pump.finerTimerHeld, c.heldDuringPlay);
    }
    EXPECT_EQ(pump.finerTimerRequests, c.requests);
    EXPECT_EQ(pump.finerTimerHeld, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, FinerSystemTimerTest,
    ::testing::Values(TimerCase{"HighResolutionTimerAsksForNothing", true, false, 0, 0},
                      TimerCase{"PlainTimerHoldsOneRequest", false, false, 1, 1},
                      // Giving back what the system never took would release another's request.
                      TimerCase{"RefusedRequestIsNotGivenBack", false, true, 1, 0}),
    CaseName());

// A new run's play inside the old play's wait: each holds its own request.
TEST(FinerSystemTimerNesting, EachPlayGivesBackItsOwnRequest) {
    FakeClock clock;
    FakePump pump(clock);
    pump.highResolutionTimer = false;
    {
        const FinerSystemTimer outer(pump);
        {
            const FinerSystemTimer inner(pump);
            EXPECT_EQ(pump.finerTimerHeld, 2);
        }
        EXPECT_EQ(pump.finerTimerHeld, 1);
    }
    EXPECT_EQ(pump.finerTimerHeld, 0);
    EXPECT_EQ(pump.finerTimerRequests, 2);
}

}  // namespace
}  // namespace kursomat::test
