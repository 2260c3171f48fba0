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
    for (const double at : c.messagesAt) pump.AtTime(startSeconds + at, [] {});
    WaitPumping(clock, pump, c.seconds, Never);
    EXPECT_EQ(pump.pumps, c.pumps);
    EXPECT_EQ(pump.sleeps, c.sleeps);
    EXPECT_GT(clock.now, startSeconds + c.seconds);
}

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
    EXPECT_LT(clock.now, startSeconds + seconds + 0.001);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PumpingWaitsTest,
                         ::testing::Values(MillisecondCase{WaitKind::Step, 10},
                                           MillisecondCase{WaitKind::Pause, 300}));

// Between commands the messages are handled once 10 ms have passed since the last pump: at
// exactly 10 ms, not a microsecond before. The last pump is the waits' making, or a wait's end.
struct MessagesDueCase {
    const char* name;
    std::int32_t pauseFirstMilliseconds;  // 0: no wait before
    double sinceLastPump;
    int pumps;  // by HandleMessagesIfDue
};

class MessagesDueTest : public WaitFixture,
                        public ::testing::WithParamInterface<MessagesDueCase> {};

TEST_P(MessagesDueTest, PumpsOnlyOnceTenMillisecondsHavePassed) {
    const MessagesDueCase& c = GetParam();
    PumpingWaits waits(clock, pump);
    if (c.pauseFirstMilliseconds > 0) waits.Wait(WaitKind::Pause, c.pauseFirstMilliseconds, Never);
    const int pumpsBefore = pump.pumps;
    clock.now += c.sinceLastPump;
    waits.HandleMessagesIfDue();
    EXPECT_EQ(pump.pumps - pumpsBefore, c.pumps);
}

const MessagesDueCase kMessagesDueCases[] = {
    {"JustUnderTenMilliseconds", 0, 0.01 - 1e-6, 0},
    {"ExactlyTenMilliseconds", 0, 0.01, 1},
    {"JustOverTenMilliseconds", 0, 0.01 + 1e-6, 1},
    {"JustUnderTenMillisecondsAfterAWait", 30, 0.01 - 1e-6, 0},
    {"ExactlyTenMillisecondsAfterAWait", 30, 0.01, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, MessagesDueTest, ::testing::ValuesIn(kMessagesDueCases),
                         CaseName());

TEST_F(WaitFixture, MessagesHandledBetweenCommandsCountAsTheLastPump) {
    PumpingWaits waits(clock, pump);
    clock.now += 0.01;
    waits.HandleMessagesIfDue();
    clock.now += 0.01 - 1e-6;
    waits.HandleMessagesIfDue();
    EXPECT_EQ(pump.pumps, 1);
    clock.now += 1e-6;
    waits.HandleMessagesIfDue();
    EXPECT_EQ(pump.pumps, 2);
}

// A glide's step wait ends once the clock passes its deadline, 10 ms after the glide's start for
// the first: a deadline not yet passed (the clock on it or before it) is slept to; one passed
// gets its one pump and no sleep.
struct DeadlineCase {
    const char* name;
    double fromDeadline;  // where the clock stands when the wait begins
    int sleeps;
    bool sleptPastTheDeadline;
};

class StepDeadlineTest : public WaitFixture, public ::testing::WithParamInterface<DeadlineCase> {};

TEST_P(StepDeadlineTest, SleepsOnlyToADeadlineNotYetPassed) {
    const DeadlineCase& c = GetParam();
    PumpingWaits waits(clock, pump);
    waits.StartGlide();
    const double deadline = startSeconds + 0.01;
    clock.now = deadline + c.fromDeadline;
    waits.Wait(WaitKind::Step, 10, Never);
    EXPECT_EQ(pump.pumps, 1);
    EXPECT_EQ(pump.sleeps, c.sleeps);
    EXPECT_EQ(clock.now, c.sleptPastTheDeadline ? deadline + FakePump::kPastTheEnd
                                                : deadline + c.fromDeadline);
}

const DeadlineCase kDeadlineCases[] = {
    {"JustBefore", -1e-6, 1, true},
    {"MetExactly", 0.0, 1, true},
    {"JustAfter", 1e-6, 0, false},
    {"FortyMillisecondsAfter", 0.04, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, StepDeadlineTest, ::testing::ValuesIn(kDeadlineCases), CaseName());

TEST_F(WaitFixture, StepDeadlinesCountFromTheGlidesStartNotFromEachWait) {
    PumpingWaits waits(clock, pump);
    clock.now = 1000.5;
    waits.StartGlide();
    std::vector<double> ends;
    for (int step = 0; step < 3; ++step) {
        clock.now += 1.0 / 1024;  // the set before the wait
        waits.Wait(WaitKind::Step, 10, Never);
        ends.push_back(clock.now);
    }
    constexpr double kPast = FakePump::kPastTheEnd;
    EXPECT_EQ(ends, std::vector<double>(
                        {1000.5 + 0.01 + kPast, 1000.5 + 0.02 + kPast, 1000.5 + 0.03 + kPast}));
}

TEST_F(WaitFixture, EachGlideCountsFromItsOwnStart) {
    PumpingWaits waits(clock, pump);
    waits.StartGlide();
    waits.Wait(WaitKind::Step, 10, Never);
    waits.Wait(WaitKind::Pause, 300, Never);
    clock.now = 1002.0;
    waits.StartGlide();
    waits.Wait(WaitKind::Step, 10, Never);
    EXPECT_EQ(clock.now, 1002.0 + 0.01 + FakePump::kPastTheEnd);
}

// A step that ends more than 50 ms past its deadline (a menu opened by a message handled inside
// it) moves the later deadlines by as much: the next step lasts its 10 ms from there. One that
// ends no later than 50 ms past keeps them, and the next step, already past its deadline, only
// pumps.
struct HoldUpCase {
    const char* name;
    double pastTheDeadline;  // where the held-up step ends
    int nextSleeps;
    bool deadlinesMoved;
};

class HoldUpTest : public WaitFixture, public ::testing::WithParamInterface<HoldUpCase> {};

TEST_P(HoldUpTest, MovesTheLaterDeadlinesOnlyPastFiftyMilliseconds) {
    const HoldUpCase& c = GetParam();
    PumpingWaits waits(clock, pump);
    waits.StartGlide();
    const double deadline = startSeconds + 0.01;
    const double heldUntil = deadline + c.pastTheDeadline;
    pump.AtTime(startSeconds + 0.005, [this, heldUntil] { clock.now = heldUntil; });
    waits.Wait(WaitKind::Step, 10, Never);
    ASSERT_EQ(clock.now, heldUntil);
    const int sleepsBefore = pump.sleeps;
    waits.Wait(WaitKind::Step, 10, Never);
    EXPECT_EQ(pump.sleeps - sleepsBefore, c.nextSleeps);
    EXPECT_EQ(clock.now, c.deadlinesMoved ? heldUntil + 0.01 + FakePump::kPastTheEnd : heldUntil);
}

const HoldUpCase kHoldUpCases[] = {
    {"ExactlyFiftyMilliseconds", 0.05, 0, false},
    {"JustOverFiftyMilliseconds", 0.05 + 1e-6, 1, true},
    {"TwoHundredMilliseconds", 0.2, 1, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, HoldUpTest, ::testing::ValuesIn(kHoldUpCases), CaseName());

}  // namespace
}  // namespace kursomat::test
