/*
 * Checks the wait that keeps a window's messages handled: it sleeps until a message arrives or the
 * time is up, pumps, and goes on until the clock is strictly past the end or the caller's
 * condition asks it to stop. A fake clock and pump replace real time, which makes exact counts and
 * times comparable. PumpingWaits is the same wait, given in milliseconds.
 */
#include "playback/pumping_wait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "case_name.h"
#include "fake_desktop.h"

namespace kursomat::test {
namespace {

bool Never() {
    return false;
}

class WaitFixture : public ::testing::Test {
protected:
    FakeClock clock;
    FakePump pump{clock};
    // Members are initialised in declaration order, so this must stay after the clock it reads.
    const double startSeconds = clock.now;
};

struct WaitCase {
    const char* name;
    double seconds;
    std::vector<double> messagesAt;  // seconds after the start
    int pumps;
    int sleeps;
};

class WaitPumpingTest : public WaitFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitPumpingTest, PumpsSleepsAndEndsStrictlyPastTheEnd) {
    const WaitCase& c = GetParam();
    // The handler is empty because the arrival of a message is enough to cut a sleep short.
    for (const double at : c.messagesAt) pump.AtTime(startSeconds + at, [] {});
    WaitPumping(clock, pump, c.seconds, Never);
    EXPECT_EQ(pump.pumps, c.pumps);
    EXPECT_EQ(pump.sleeps, c.sleeps);
    EXPECT_GT(clock.now, startSeconds + c.seconds);
}

// Sleeps that a message interrupts are followed by a pump, but the last sleep is so only if
// nothing was pumped before. With messages at 0.25 and 0.5 in a wait of 1 second, that makes three
// sleeps and two pumps. A message at exactly 0.5 in a wait of 0.5 leaves the clock at the end, not
// past it, hence a second sleep.
const WaitCase kWaitCases[] = {
    {"ZeroDurationStillPumps", 0.0, {}, 1, 1},
    {"PassedDurationPumpsOnce", -1.0, {}, 1, 0},
    {"SleepToTheEndIsFollowedByItsOnePump", 1.0, {}, 1, 1},
    {"MessageAlreadyWaitingIsPumpedFirst", 1.0, {0.0}, 1, 2},
    {"EachMessageWakesItAndItSleepsAgain", 1.0, {0.25, 0.5}, 2, 3},
    {"MessageJustBeforeTheEndIsPumpedInTheWait", 1.0, {0.999999}, 1, 2},
    {"ClockExactlyAtTheEndIsNotPastIt", 0.5, {0.5}, 1, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, WaitPumpingTest, ::testing::ValuesIn(kWaitCases), CaseName());

using WaitPumpingEarlyEndTest = WaitFixture;

TEST_F(WaitPumpingEarlyEndTest, EndAlreadyAskedForStillPumpsOnce) {
    // The condition is looked at before any sleep, yet one pump still takes place.
    WaitPumping(clock, pump, 1.0, [] { return true; });
    EXPECT_EQ(pump.pumps, 1);
    EXPECT_EQ(pump.sleeps, 0);
    EXPECT_EQ(clock.now, startSeconds);
}

TEST_F(WaitPumpingEarlyEndTest, EndsAfterThePumpWhoseHandlerAsksForIt) {
    bool stopped = false;
    pump.AtTime(startSeconds + 0.2, [&stopped] { stopped = true; });
    WaitPumping(clock, pump, 1.0, [&stopped] { return stopped; });
    EXPECT_EQ(pump.pumps, 1);
    EXPECT_EQ(pump.sleeps, 1);
    // The stop at 0.2 gives up the other 0.8 seconds, with no further sleep.
    EXPECT_EQ(clock.now, startSeconds + 0.2);
}

struct MillisecondCase {
    WaitKind kind;
    std::int32_t milliseconds;
};

class PumpingWaitsTest : public WaitFixture,
                         public ::testing::WithParamInterface<MillisecondCase> {};

TEST_P(PumpingWaitsTest, WaitsItsMillisecondsAsSeconds) {
    PumpingWaits waits(clock, pump);
    waits.Wait(GetParam().kind, GetParam().milliseconds, Never);
    const double seconds = GetParam().milliseconds / 1000.0;
    EXPECT_GT(clock.now, startSeconds + seconds);
    // The upper bound catches a wrong unit or an extra wait: 300 must end between 0.3 and 0.301
    // seconds.
    EXPECT_LT(clock.now, startSeconds + seconds + 0.001);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PumpingWaitsTest,
                         ::testing::Values(MillisecondCase{WaitKind::Step, 10},
                                           MillisecondCase{WaitKind::Pause, 300}));

}  // namespace
}  // namespace kursomat::test
