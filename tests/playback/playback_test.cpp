#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "case_name.h"
#include "playback_fixture.h"

namespace kursomat::test {
namespace {

using Timeline = std::vector<std::string>;

struct ButtonCase {
    const char* name;
    CommandItem command;
    std::vector<DesktopEvent> events;
    // How many calls handed them to the system: a click's two go in one.
    int buttonCalls;
    std::int32_t pauseMilliseconds;  // 0: no pause
};

class ButtonCommandTest : public PlaybackTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonCommandTest, SendsItsButtonsThenPausesOnlyForAPositiveTime) {
    const ButtonCase& c = GetParam();
    Play({c.command});
    EXPECT_EQ(pointer.events, c.events);
    EXPECT_EQ(pointer.buttonCalls, c.buttonCalls);
    if (c.pauseMilliseconds > 0) {
        EXPECT_EQ(recorder.requests,
                  std::vector<WaitRecorder::Request>({{WaitKind::Pause, c.pauseMilliseconds}}));
        EXPECT_GT(Elapsed(), c.pauseMilliseconds / 1000.0);
    } else {
        EXPECT_TRUE(recorder.requests.empty());
        EXPECT_EQ(scripted.pumps, 0);
    }
}

const std::vector<DesktopEvent> kLeftClick = {Button(ButtonEvent::LeftDown),
                                              Button(ButtonEvent::LeftUp)};
const std::vector<DesktopEvent> kRightClick = {Button(ButtonEvent::RightDown),
                                               Button(ButtonEvent::RightUp)};

const ButtonCase kButtonCases[] = {
    {"ClickPauses", Click(300), kLeftClick, 1, 300},
    {"RightClickPauses", RightClick(40), kRightClick, 1, 40},
    {"DownPauses", Down(40), {Button(ButtonEvent::LeftDown)}, 1, 40},
    {"UpPauses", Up(40), {Button(ButtonEvent::LeftUp)}, 1, 40},
    {"ClickWithoutTime", Click(0), kLeftClick, 1, 0},
    {"RightClickWithNegativeTime", RightClick(-5), kRightClick, 1, 0},
    {"DownWithoutTime", Down(0), {Button(ButtonEvent::LeftDown)}, 1, 0},
    {"UpWithNegativeTime", Up(-1), {Button(ButtonEvent::LeftUp)}, 1, 0},
    {"UnknownTypeDoesNothing", Unknown(500), {}, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Commands, ButtonCommandTest, ::testing::ValuesIn(kButtonCases),
                         CaseName());

TEST_F(PlaybackTest, ClickButtonsFollowEachOtherBeforeThePause) {
    Play({Click(300)});
    EXPECT_EQ(timeline.Entries(), Timeline({"left-down", "left-up", "sleep", "pump"}));
}

TEST_F(PlaybackTest, EmptyListDoesNothing) {
    Play({});
    EXPECT_TRUE(pointer.events.empty());
    EXPECT_EQ(scripted.pumps, 0);
}

TEST_F(PlaybackTest, PlaysTheWholeListInOrder) {
    Play({Move(20, 0, 0), Down(0), Move(40, 0, 10), Up(0), RightClick(0)});
    EXPECT_EQ(timeline.Entries(),
              Timeline({"set(20,0)", "left-down", "set(20,0)", "sleep", "pump", "set(40,0)",
                        "sleep", "pump", "set(40,0)", "left-up", "right-down", "right-up"}));
}

// Once the run is over (a Stop, Alt+X's flag, a new run, Close), nothing more reaches the
// desktop: a glide stays where it is, a pause ends at once, no later command is played.
struct StoppedMidwayCase {
    const char* name;
    CommandList commands;
    double stopAfterSeconds;
    Timeline timeline;
};

class StoppedMidwayTest : public PlaybackTest,
                          public ::testing::WithParamInterface<StoppedMidwayCase> {};

TEST_P(StoppedMidwayTest, MakesNoFurtherActionAndEndsTheWaitAtOnce) {
    const StoppedMidwayCase& c = GetParam();
    scripted.AtTime(startSeconds + c.stopAfterSeconds, [this] { run.on = false; });
    Play(c.commands);
    EXPECT_EQ(timeline.Entries(), c.timeline);
    EXPECT_EQ(clock.now, startSeconds + c.stopAfterSeconds);
}

const StoppedMidwayCase kStoppedMidwayCases[] = {
    // Midway through the wait of point 2 (20 to 30 ms into the move): no later point, no final
    // set on the target, no click.
    {"GlideStaysWhereItIs",
     {Move(50, 0, 50), Click(0)},
     0.025,
     {"set(0,0)", "sleep", "pump", "set(10,0)", "sleep", "pump", "set(20,0)", "sleep", "pump"}},
    {"PauseEndsAtOnce",
     {Click(300), Move(50, 0, 0)},
     0.1,
     {"left-down", "left-up", "sleep", "pump"}},
    {"HeldButtonIsLeftToTheRunsEnd", {Down(300), Up(0)}, 0.1, {"left-down", "sleep", "pump"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StoppedMidwayTest, ::testing::ValuesIn(kStoppedMidwayCases),
                         CaseName());

TEST_F(PlaybackTest, ARunOverBeforeThePlayPlaysNothing) {
    run.on = false;
    Play({Move(30, 0, 20), Click(100), Down(0)});
    EXPECT_TRUE(timeline.Entries().empty());
}

// ---- plays without pauses ----------------------------------------------------------------------

// Each button event takes some time on the fake clock, as a real one does: 1/1024 s, which the
// clock adds exactly. A click then takes 1.95 ms, so the messages are due after every sixth click
// (11.7 ms since the last pump), never after the fifth (9.8 ms).
constexpr double kEventSeconds = 1.0 / 1024;

class PauselessPlayTest : public PlaybackTest {
protected:
    PauselessPlayTest() {
        pointer.onEvent = [this](const DesktopEvent&) {
            clock.now += kEventSeconds;
            if (++events_ == stopAtEvent) run.on = false;
        };
    }

    static CommandList Clicks(int count) { return CommandList(std::size_t(count), Click(0)); }
    std::ptrdiff_t ClicksPlayed() const {
        return std::count(pointer.events.begin(), pointer.events.end(),
                          Button(ButtonEvent::LeftUp));
    }

    // The event at which the user stops the run (Alt+X's flag, seen without any pump).
    int stopAtEvent = 0;

private:
    int events_ = 0;
};

TEST_F(PauselessPlayTest, AStopEndsThePlayAfterTheCommandInProgress) {
    stopAtEvent = 9;  // the left-down of the fifth click
    Play(Clicks(1000));
    EXPECT_EQ(ClicksPlayed(), 5);
    EXPECT_EQ(pointer.events.back(), Button(ButtonEvent::LeftUp));
}

TEST_F(PauselessPlayTest, HandlesMessagesWheneverTenMillisecondsHavePassed) {
    Play(Clicks(20));
    Timeline pumpsAfterClicks;
    int clicks = 0;
    for (const std::string& entry : timeline.Entries()) {
        if (entry == "left-up") ++clicks;
        if (entry == "pump") pumpsAfterClicks.push_back(std::to_string(clicks));
    }
    EXPECT_EQ(pumpsAfterClicks, Timeline({"6", "12", "18"}));
}

TEST_F(PauselessPlayTest, AStopHandledBetweenCommandsEndsThePlayThere) {
    scripted.AtPump(2, [this] { run.on = false; });
    Play(Clicks(1000));
    EXPECT_EQ(ClicksPlayed(), 12);
}

TEST_F(PauselessPlayTest, CommandsThatTakeNoTimeDoNotPump) {
    pointer.onEvent = nullptr;
    Play(Clicks(1000));
    EXPECT_EQ(scripted.pumps, 0);
}

// ---- a glide keeps its time --------------------------------------------------------------------

// Every pointer set takes 1/1024 s on the fake clock, as a real one takes some time, and one set
// may be slow. Each set's start is noted, in seconds after the play's start.
constexpr double kSetSeconds = 1.0 / 1024;
constexpr double kPastTheEnd = FakePump::kPastTheEnd;

class GlideTimeFixture : public PlaybackTest {
protected:
    GlideTimeFixture() {
        pointer.onEvent = [this](const DesktopEvent&) {
            const bool slow = setStarts.size() == slowSet;
            setStarts.push_back(clock.now);
            clock.now += slow ? slowSetSeconds : kSetSeconds;
            if (slow && stopInSlowSet) run.on = false;
        };
    }

    // A message handled at `afterStart` whose handler holds the thread (a tray menu) for
    // `seconds`.
    void HoldUpAt(double afterStart, double seconds, bool stops = false) {
        scripted.AtTime(startSeconds + afterStart, [this, seconds, stops] {
            clock.now += seconds;
            if (stops) run.on = false;
        });
    }

    std::vector<double> SetStartsAfterStart() const {
        std::vector<double> after;
        for (const double start : setStarts) after.push_back(start - startSeconds);
        return after;
    }

    std::vector<double> setStarts;
    std::size_t slowSet = std::size_t(-1);  // none
    double slowSetSeconds = 0;
    bool stopInSlowSet = false;
};

struct GlideTimeCase {
    const char* name;
    int slowSet;  // -1: none
    double slowSetSeconds;
    double holdUpAt;  // after the play's start; 0: no hold-up
    double holdUpSeconds;
    std::vector<double> setStarts;
};

class GlideTimeTest : public GlideTimeFixture,
                      public ::testing::WithParamInterface<GlideTimeCase> {};

// A glide of 50 ms from (0, 0) to (60, 0): points 0 to 5, then the target. The glide's start is
// right after point 0's set, 1/1024 s into the play; the wait after point j ends just past
// (j + 1) × 10 ms after it, whatever the sets cost.
TEST_P(GlideTimeTest, StepsEndOnDeadlinesCountedFromTheFirstPoint) {
    const GlideTimeCase& c = GetParam();
    if (c.slowSet >= 0) {
        slowSet = static_cast<std::size_t>(c.slowSet);
        slowSetSeconds = c.slowSetSeconds;
    }
    if (c.holdUpAt > 0) HoldUpAt(c.holdUpAt, c.holdUpSeconds);
    Play({Move(60, 0, 50)});
    EXPECT_EQ(pointer.Positions(),
              std::vector<Point>({{0, 0}, {12, 0}, {24, 0}, {36, 0}, {48, 0}, {60, 0}, {60, 0}}));
    EXPECT_EQ(recorder.Count(WaitKind::Step), 6);
    EXPECT_THAT(SetStartsAfterStart(),
                ::testing::Pointwise(::testing::DoubleNear(1e-9), c.setStarts));
}

constexpr double S = kSetSeconds;
constexpr double P = kPastTheEnd;

const GlideTimeCase kGlideTimeCases[] = {
    {"SetsThatCostTimeDoNotAddUp",
     -1,
     0,
     0,
     0,
     {0, S + 0.01 + P, S + 0.02 + P, S + 0.03 + P, S + 0.04 + P, S + 0.05 + P, S + 0.06 + P}},
    // Point 2's set takes 25 ms: the two waits whose deadlines it passed only pump, and the
    // glide is back on its deadlines by point 5, its target where it would have been.
    {"ALateStepCatchesUpWithoutDrifting",
     2,
     0.025,
     0,
     0,
     {0, S + 0.01 + P, S + 0.02 + P, S + 0.045 + P, S + 0.045 + P + S, S + 0.05 + P, S + 0.06 + P}},
    // A menu opened by a message 25 ms into the glide holds the wait after point 2 for 200 ms:
    // point 3 is set at once, and the later points 10 ms apart from there, not all at once.
    {"AHoldUpOfTwoHundredMillisecondsResumesAtItsPace",
     -1,
     0,
     S + 0.025,
     0.2,
     {0, S + 0.01 + P, S + 0.02 + P, S + 0.225, S + 0.235 + P, S + 0.245 + P, S + 0.255 + P}},
};

INSTANTIATE_TEST_SUITE_P(Cases, GlideTimeTest, ::testing::ValuesIn(kGlideTimeCases), CaseName());

using GlideStopTest = GlideTimeFixture;

TEST_F(GlideStopTest, AStopInsideAHoldUpEndsTheGlideWhereItIs) {
    HoldUpAt(S + 0.025, 0.2, true);
    Play({Move(60, 0, 50), Click(0)});
    EXPECT_EQ(timeline.Entries(), Timeline({"set(0,0)", "sleep", "pump", "set(12,0)", "sleep",
                                            "pump", "set(24,0)", "sleep", "pump"}));
}

TEST_F(GlideStopTest, AStopDuringALateSetEndsTheGlideAfterItsOnePump) {
    slowSet = 2;
    slowSetSeconds = 0.025;
    stopInSlowSet = true;
    Play({Move(60, 0, 50), Click(0)});
    EXPECT_EQ(timeline.Entries(), Timeline({"set(0,0)", "sleep", "pump", "set(12,0)", "sleep",
                                            "pump", "set(24,0)", "pump"}));
}

}  // namespace
}  // namespace kursomat::test
