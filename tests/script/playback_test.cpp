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
    std::int32_t pauseMilliseconds;  // 0: no pause
};

class ButtonCommandTest : public PlaybackTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonCommandTest, SendsItsButtonsThenPausesOnlyForAPositiveTime) {
    const ButtonCase& c = GetParam();
    Play({c.command});
    EXPECT_EQ(pointer.events, c.events);
    if (c.pauseMilliseconds > 0) {
        EXPECT_EQ(recorder.requests,
                  std::vector<WaitRecorder::Request>({{WaitKind::Pause, c.pauseMilliseconds}}));
        EXPECT_GT(Elapsed(), c.pauseMilliseconds / 1000.0);
    } else {
        EXPECT_TRUE(recorder.requests.empty());
        EXPECT_EQ(scripted.pumps, 0);
    }
}

const ButtonCase kButtonCases[] = {
    {"ClickPauses", Click(300), {Button(ButtonEvent::LeftDown), Button(ButtonEvent::LeftUp)}, 300},
    {"RightClickPauses",
     RightClick(40),
     {Button(ButtonEvent::RightDown), Button(ButtonEvent::RightUp)},
     40},
    {"DownPauses", Down(40), {Button(ButtonEvent::LeftDown)}, 40},
    {"UpPauses", Up(40), {Button(ButtonEvent::LeftUp)}, 40},
    {"ClickWithoutTime", Click(0), {Button(ButtonEvent::LeftDown), Button(ButtonEvent::LeftUp)}, 0},
    {"RightClickWithNegativeTime",
     RightClick(-5),
     {Button(ButtonEvent::RightDown), Button(ButtonEvent::RightUp)},
     0},
    {"DownWithoutTime", Down(0), {Button(ButtonEvent::LeftDown)}, 0},
    {"UpWithNegativeTime", Up(-1), {Button(ButtonEvent::LeftUp)}, 0},
    {"UnknownTypeDoesNothing", Unknown(500), {}, 0},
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

}  // namespace
}  // namespace kursomat::test
