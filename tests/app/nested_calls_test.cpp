// Handlers that run nested inside a wait: a timer tick during a playback, a Stop and a Start inside
// a playback's wait, a stop while the timeout message is open, and Close in the middle of a run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_name.h"
#include "run_controller_harness.h"
#include "text/user_texts.h"

namespace kursomat::test {
namespace {

using ::testing::ElementsAre;

// The fake seconds clock stands here when a run's first playback begins.
constexpr double kPlaybackStart = 1000.0;

std::ptrdiff_t CountOf(const Journal& journal, const std::string& entry) {
    return std::count(journal.begin(), journal.end(), entry);
}

class NestedCallsTest : public ::testing::Test, public RunControllerHarness {};

TEST_F(NestedCallsTest, TimerTickDuringPlaybackReturnsAtOnce) {
    StartUpWith(kOneSecondAndTen);
    WritePack(Pack(7, {Click(500)}));
    std::ptrdiff_t readsDuringNestedTick = -1;
    pump.AtTime(kPlaybackStart + 0.1, [&] {
        WritePack(Pack(8, {Move(8, 8, 0)}));
        const std::ptrdiff_t readsBefore = CountOf(journal, "read data.xml");
        controller.OnRepeatTimer();
        readsDuringNestedTick = CountOf(journal, "read data.xml") - readsBefore;
    });

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_EQ(readsDuringNestedTick, 0);
    EXPECT_THAT(pointer.events, ElementsAre(DesktopEvent::Button(ButtonEvent::LeftDown),
                                            DesktopEvent::Button(ButtonEvent::LeftUp)));
    // Once the playback is over, the next tick takes the new pack, once.
    controller.OnRepeatTimer();
    controller.OnRepeatTimer();
    EXPECT_EQ(pointer.events.back(), DesktopEvent::Set(8, 8));
    EXPECT_EQ(pointer.events.size(), 3u);
}

TEST_F(NestedCallsTest, StopAndStartInsidePlaybackWaitHandTheDesktopToTheNewRun) {
    StartUpWith(kOneSecondAndTen);
    WritePack(Pack(7, {Move(100, 0, 1000), R"(<command type="click"/>)"}));
    std::size_t eventsBeforeNewRun = 0;
    std::size_t eventsAfterNewRun = 0;
    pump.AtTime(kPlaybackStart + 0.1, [&] {
        eventsBeforeNewRun = pointer.events.size();
        controller.OnMenuItem(MenuItem::StartStop);
        controller.OnMenuItem(MenuItem::StartStop);
        eventsAfterNewRun = pointer.events.size();
    });

    controller.OnMenuItem(MenuItem::StartStop);

    // The new run's first tick plays the pack in full although the old tick is still on the
    // stack: it glides on to the target and clicks there.
    ASSERT_GT(eventsAfterNewRun, eventsBeforeNewRun + 2);
    EXPECT_THAT(std::vector<DesktopEvent>(pointer.events.end() - 3, pointer.events.end()),
                ElementsAre(DesktopEvent::Set(100, 0), DesktopEvent::Button(ButtonEvent::LeftDown),
                            DesktopEvent::Button(ButtonEvent::LeftUp)));
    // The old playback then acts no more: not even the rest of its glide.
    EXPECT_EQ(pointer.events.size(), eventsAfterNewRun);
    EXPECT_TRUE(Running());
    // Only the new run arms the timer.
    EXPECT_EQ(CountOf(journal, "timer 1000"), 1);
    EXPECT_EQ(journal.back(), "timer 1000");
}

// ---- the timeout message -----------------------------------------------------------------------

struct TimeoutCase {
    const char* name;
    void (*whileMessageOpen)(RunControllerHarness&);
    bool runningAfter;
    std::ptrdiff_t stops;
};

class TimeoutMessageTest : public ::testing::TestWithParam<TimeoutCase>,
                           public RunControllerHarness {};

TEST_P(TimeoutMessageTest, ShowsOnceAndStopsOnlyTheRunStillOn) {
    StartUpWith(kOneSecondAndTen);
    WritePack(Pack(7));
    controller.OnMenuItem(MenuItem::StartStop);
    clock.now += 11;
    messageBoxes.whileShown = [this] { GetParam().whileMessageOpen(*this); };
    journal.clear();

    controller.OnRepeatTimer();

    EXPECT_THAT(messageBoxes.shown, ElementsAre(texts::kPackTimeout));
    EXPECT_EQ(Running(), GetParam().runningAfter);
    EXPECT_EQ(CountOf(journal, "tray add stopped refused"), GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(
    UserDoings, TimeoutMessageTest,
    ::testing::Values(
        TimeoutCase{"Nothing", [](RunControllerHarness&) {}, false, 1},
        TimeoutCase{"TimerTicks", [](RunControllerHarness& h) { h.controller.OnRepeatTimer(); },
                    false, 1},
        // The stop that follows the message must not start the run again.
        TimeoutCase{"UserStops", [](RunControllerHarness& h) { h.DoubleClick(); }, false, 1},
        // A new run begun meanwhile is not the one that timed out.
        TimeoutCase{"UserStopsAndStartsAgain",
                    [](RunControllerHarness& h) {
                        h.DoubleClick();
                        h.DoubleClick();
                    },
                    true, 1}),
    CaseName());

// The old run's tick is still open under its message, yet the new run's ticks go on.
TEST_F(NestedCallsTest, NewRunTicksWhileTheOldRunsTimeoutMessageIsOpen) {
    StartUpWith(kOneSecondAndTen);
    WritePack(Pack(7));
    controller.OnMenuItem(MenuItem::StartStop);
    clock.now += 11;
    std::vector<DesktopEvent> playedWhileOpen;
    messageBoxes.whileShown = [&] {
        DoubleClick();
        DoubleClick();
        WritePack(Pack(8, {Move(8, 8, 0)}));
        clock.now += 1;
        controller.OnRepeatTimer();
        playedWhileOpen = pointer.events;
    };

    controller.OnRepeatTimer();

    EXPECT_THAT(playedWhileOpen, ElementsAre(DesktopEvent::Set(8, 8)));
    EXPECT_THAT(messageBoxes.shown, ElementsAre(texts::kPackTimeout));
    EXPECT_TRUE(Running());
}

// ---- Close in the middle of a run --------------------------------------------------------------

struct CloseCase {
    const char* name;
    std::string command;
    std::vector<DesktopEvent> afterClose;
};

class CloseDuringPlaybackTest : public ::testing::TestWithParam<CloseCase>,
                                public RunControllerHarness {};

TEST_P(CloseDuringPlaybackTest, EndsThePlaybackAtOnce) {
    StartUpWith(kOneSecondAndTen);
    WritePack(Pack(7, {GetParam().command, R"(<command type="click"/>)"}));
    std::size_t eventsAtClose = 0;
    pump.AtTime(kPlaybackStart + 0.1, [&] {
        eventsAtClose = pointer.events.size();
        controller.OnMenuItem(MenuItem::Close);
    });

    controller.OnMenuItem(MenuItem::StartStop);

    const std::vector<DesktopEvent> afterClose(
        pointer.events.begin() + std::ptrdiff_t(eventsAtClose), pointer.events.end());
    EXPECT_EQ(afterClose, GetParam().afterClose);
    // The wait did not run on to the command's end.
    EXPECT_LT(clock.now, kPlaybackStart + 0.2);
    EXPECT_EQ(journal.back(), "window destroy");
    EXPECT_EQ(repeatTimer.Interval(), 0u);
    EXPECT_EQ(CountOf(journal, "hook removed"), 1);
    // No hook outlives the main window.
    EXPECT_FALSE(keyboardHook.Installed());
    EXPECT_TRUE(keyboardHook.stopRequests.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CloseDuringPlaybackTest,
    ::testing::Values(
        // The button the run holds is let go by the Stop that Close makes; nothing follows.
        CloseCase{"Pause", Down(5000), {DesktopEvent::Button(ButtonEvent::LeftUp)}},
        // The glide ends where it stands, without the final set.
        CloseCase{"Glide", Move(1000, 0, 5000), {}}),
    CaseName());

}  // namespace
}  // namespace kursomat::test
