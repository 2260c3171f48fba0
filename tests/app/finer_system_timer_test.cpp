// The finer system timer that a play asks for where the system has no high-resolution timer: held
// while a pack plays, given back however the play ends, and never held between ticks or while a
// message waits for the user.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "case_name.h"
#include "run_controller_harness.h"
#include "text/user_texts.h"

namespace kursomat::test {
namespace {

using ::testing::ElementsAre;

// The fake seconds clock stands here when a run's first playback begins.
constexpr double kPlaybackStart = 1000.0;

struct PlayEndCase {
    const char* name;
    // Done inside the play's wait at 0.1 s; none: the play goes on to its end.
    void (*insideThePlay)(RunControllerHarness&);
    // The event the desktop refuses, counted from 1 (the glide's set at about 0.5 s); 0: none.
    std::size_t refusedEvent;
    // The first play, and the new run's begun inside it.
    int plays;
    // The refusal's message, shown once the play is over.
    bool endsWithMessage;
};

class FinerTimerAroundPlayTest : public ::testing::TestWithParam<PlayEndCase> {};

TEST_P(FinerTimerAroundPlayTest, HeldDuringThePlayAndGivenBackHoweverItEnds) {
    const PlayEndCase& c = GetParam();
    for (const bool highResolutionTimer : {true, false}) {
        SCOPED_TRACE(highResolutionTimer ? "high-resolution timer" : "plain timer");
        RunControllerHarness h;
        h.pump.highResolutionTimer = highResolutionTimer;
        h.StartUpWith(kOneSecondAndTen);
        h.WritePack(Pack(7, {Move(100, 0, 1000), Click()}));
        if (c.refusedEvent != 0) h.pointer.refusedEvents = {c.refusedEvent};
        std::optional<int> heldInPlay;
        h.pump.AtTime(kPlaybackStart + 0.1, [&] {
            heldInPlay = h.pump.finerTimerHeld;
            if (c.insideThePlay != nullptr) c.insideThePlay(h);
        });
        std::optional<int> heldWhileMessageShown;
        h.messageBoxes.whileShown = [&] { heldWhileMessageShown = h.pump.finerTimerHeld; };

        h.DoubleClick();

        const int perPlay = highResolutionTimer ? 0 : 1;
        EXPECT_EQ(heldInPlay, perPlay);
        EXPECT_EQ(h.pump.finerTimerRequests, c.plays * perPlay);
        EXPECT_EQ(h.pump.finerTimerHeld, 0);
        EXPECT_EQ(heldWhileMessageShown.has_value(), c.endsWithMessage);
        EXPECT_EQ(heldWhileMessageShown.value_or(0), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WaysAPlayEnds, FinerTimerAroundPlayTest,
    ::testing::Values(PlayEndCase{"PlayedWhole", nullptr, 0, 1, false},
                      PlayEndCase{"RefusedByTheDesktop", nullptr, 50, 1, true},
                      PlayEndCase{"MenuStop", run_ends::MenuStop, 0, 1, false},
                      PlayEndCase{"DoubleClick", run_ends::DoubleClick, 0, 1, false},
                      PlayEndCase{"AltX", run_ends::AltX, 0, 1, false},
                      PlayEndCase{"AltXThroughTheHotKey", run_ends::AltXThroughTheHotKey, 0, 1,
                                  false},
                      PlayEndCase{"NewRunStartedInsideIt",
                                  [](RunControllerHarness& h) {
                                      h.DoubleClick();
                                      h.DoubleClick();
                                  },
                                  0, 2, false},
                      PlayEndCase{"MenuClose", run_ends::MenuClose, 0, 1, false},
                      PlayEndCase{"SessionEnd", run_ends::SessionEnd, 0, 1, false}),
    CaseName());

TEST(FinerTimerBetweenPlays, NotHeldByTicksWithoutAPackNorByTheTimeoutMessage) {
    RunControllerHarness h;
    h.pump.highResolutionTimer = false;
    h.StartUpWith(kOneSecondAndTen);
    h.WritePack(Pack(7, {Click()}));
    h.DoubleClick();
    h.clock.now += 1;
    h.controller.OnRepeatTimer();
    EXPECT_EQ(h.pump.finerTimerRequests, 1) << "a tick without a new pack plays nothing";
    h.WritePack(Pack(8, {Click()}));
    h.clock.now += 1;
    h.controller.OnRepeatTimer();
    EXPECT_EQ(h.pump.finerTimerRequests, 2);
    std::optional<int> heldWhileMessageShown;
    h.messageBoxes.whileShown = [&] { heldWhileMessageShown = h.pump.finerTimerHeld; };

    h.clock.now += 11;
    h.controller.OnRepeatTimer();

    EXPECT_THAT(h.messageBoxes.shown, ElementsAre(texts::kPackTimeout));
    EXPECT_EQ(heldWhileMessageShown, 0);
    EXPECT_EQ(h.pump.finerTimerRequests, 2);
    EXPECT_EQ(h.pump.finerTimerHeld, 0);
}

}  // namespace
}  // namespace kursomat::test
