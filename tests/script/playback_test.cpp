#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "case_name.h"
#include "playback_fixture.h"

namespace kursomat::test {
namespace {

using Timeline = std::vector<std::string>;

CommandItem Move(std::int32_t x, std::int32_t y, std::int32_t time) {
    return {CommandCode::Move, x, y, time};
}
CommandItem Click(std::int32_t time) {
    return {CommandCode::Click, 0, 0, time};
}
CommandItem RightClick(std::int32_t time) {
    return {CommandCode::RightClick, 0, 0, time};
}
CommandItem Down(std::int32_t time) {
    return {CommandCode::LeftDown, 0, 0, time};
}
CommandItem Up(std::int32_t time) {
    return {CommandCode::LeftUp, 0, 0, time};
}
CommandItem Unknown(std::int32_t time) {
    return {CommandCode::Unknown, 0, 0, time};
}

DesktopEvent Button(ButtonEvent event) {
    return DesktopEvent::Button(event);
}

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

TEST_F(PlaybackTest, StopInAStepWaitSetsTheRestWithoutWaitingThenReturns) {
    // Stop midway through the wait of point 2 (20 to 30 ms into the move).
    scripted.AtTime(startSeconds + 0.025, [this] { run.running = false; });
    Play({Move(50, 0, 50), Click(0)});
    EXPECT_EQ(timeline.Entries(),
              Timeline({"set(0,0)", "sleep", "pump", "set(10,0)", "sleep", "pump", "set(20,0)",
                        "sleep", "pump", "set(30,0)", "pump", "set(40,0)", "pump", "set(50,0)",
                        "pump", "set(50,0)"}));
}

TEST_F(PlaybackTest, StopInAPauseLetsThePauseRunToItsEnd) {
    scripted.AtPump(1, [this] { run.running = false; });
    Play({Click(300), Click(0)});
    EXPECT_EQ(pointer.events, std::vector<DesktopEvent>(
                                  {Button(ButtonEvent::LeftDown), Button(ButtonEvent::LeftUp)}));
    EXPECT_GT(Elapsed(), 0.3);
}

struct StoppedOnEntryCase {
    const char* name;
    CommandList commands;
    Timeline timeline;
};

class StoppedOnEntryTest : public PlaybackTest,
                           public ::testing::WithParamInterface<StoppedOnEntryCase> {};

TEST_P(StoppedOnEntryTest, PlaysOnlyTheFirstCommand) {
    run.running = false;
    Play(GetParam().commands);
    EXPECT_EQ(timeline.Entries(), GetParam().timeline);
}

const StoppedOnEntryCase kStoppedOnEntryCases[] = {
    {"MoveSetsItsPointsWithoutWaiting",
     {Move(30, 0, 20), Click(0)},
     {"set(0,0)", "pump", "set(15,0)", "pump", "set(30,0)", "pump", "set(30,0)"}},
    {"ClickKeepsItsPause", {Click(100), Click(0)}, {"left-down", "left-up", "sleep", "pump"}},
    {"DownStaysPressed", {Down(0), Up(0)}, {"left-down"}},
    {"UnknownTypeStillCounts", {Unknown(500), Click(0)}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StoppedOnEntryTest, ::testing::ValuesIn(kStoppedOnEntryCases),
                         CaseName());

// The playback's run goes for good inside a wait: either a new run began (the flag is still
// set) or the program is closing (the flag is clear). Nothing more may reach the desktop.
class RunGoneTest : public PlaybackTest, public ::testing::WithParamInterface<bool> {
protected:
    void GoAt(double seconds) {
        scripted.AtTime(seconds, [this] {
            run.running = GetParam();
            run.mayAct = false;
        });
    }
};

TEST_P(RunGoneTest, InAStepWaitEndsTheMoveWithoutAnotherSet) {
    GoAt(startSeconds + 0.015);
    Play({Move(50, 0, 50), Click(0)});
    EXPECT_EQ(timeline.Entries(),
              Timeline({"set(0,0)", "sleep", "pump", "set(10,0)", "sleep", "pump"}));
    EXPECT_EQ(clock.now, startSeconds + 0.015);
}

TEST_P(RunGoneTest, InAPauseEndsThePauseEarly) {
    GoAt(startSeconds + 0.1);
    Play({Click(300), Move(50, 0, 0)});
    EXPECT_EQ(timeline.Entries(), Timeline({"left-down", "left-up", "sleep", "pump"}));
    EXPECT_EQ(clock.now, startSeconds + 0.1);
}

std::string RunName(const ::testing::TestParamInfo<bool>& stillRunning) {
    return stillRunning.param ? "NewRunStarted" : "Closing";
}

INSTANTIATE_TEST_SUITE_P(Runs, RunGoneTest, ::testing::Bool(), RunName);

}  // namespace
}  // namespace kursomat::test
