// A command the desktop refuses ends the play at once: the input desktop is checked before each
// command, the window under the pointer before each down, and every set and button event is
// answered. Nothing reaches the desktop after the refusal, not even the rest of a click or a pause.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "case_name.h"
#include "playback_fixture.h"

namespace kursomat::test {
namespace {

using Timeline = std::vector<std::string>;

constexpr WindowIntegrity kElevatedWindow{WindowIntegrity::Reading::Read, kHighLevel};
constexpr WindowIntegrity kMediumWindow{WindowIntegrity::Reading::Read, kMediumLevel};

struct RefusalCase {
    const char* name;
    CommandList commands;
    // What the system refuses: events by their number, the input desktop from a check on, the
    // window under the pointer.
    std::set<std::size_t> refusedEvents;
    std::optional<int> desktopLostAtCheck;
    WindowIntegrity window = kMediumWindow;
    Timeline timeline;
    std::string outcome;
};

class RefusedCommandTest : public PlaybackTest,
                           public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedCommandTest, EndsThePlayAtOnceWithTheCommandsNumber) {
    const RefusalCase& c = GetParam();
    pointer.refusedEvents = c.refusedEvents;
    pointer.desktopLostAtCheck = c.desktopLostAtCheck;
    pointer.windowUnderPointer = c.window;

    const PlayOutcome outcome = Play(c.commands);

    EXPECT_EQ(ToString(outcome), c.outcome);
    EXPECT_EQ(timeline.Entries(), c.timeline);
}

const RefusalCase kRefusalCases[] = {
    {"InputDesktopBeforeTheFirstCommand",
     {Click(100), Move(5, 5, 0)},
     {},
     1,
     kMediumWindow,
     {},
     "command 1 refused by the desktop"},
    {"InputDesktopBeforeALaterCommand",
     {Move(5, 5, 0), Click(0), Click(0)},
     {},
     3,
     kMediumWindow,
     {"set(5,5)", "left-down", "left-up"},
     "command 3 refused by the desktop"},
    // A command that does nothing touches no desktop: it is not checked, and the next is.
    {"InputDesktopNotCheckedForACommandOfUnknownType",
     {Click(0), Unknown(0), Click(0)},
     {},
     2,
     kMediumWindow,
     {"left-down", "left-up"},
     "command 3 refused by the desktop"},
    {"InputDesktopLostBeforeALastCommandOfUnknownType",
     {Click(0), Unknown(0)},
     {},
     2,
     kMediumWindow,
     {"left-down", "left-up"},
     "whole"},
    // Point 1 of four: no later point, no final set on the target, no wait after the refusal.
    {"SetInsideAGlide",
     {Move(30, 0, 30), Click(0)},
     {2},
     std::nullopt,
     kMediumWindow,
     {"set(0,0)", "sleep", "pump", "set(10,0) refused"},
     "command 1 refused by the desktop"},
    {"SetOnTheTarget",
     {Down(0), Move(7, 8, 0), Up(0)},
     {2},
     std::nullopt,
     kMediumWindow,
     {"left-down", "set(7,8) refused"},
     "command 2 refused by the desktop"},
    // A refused down sends no up, and the pause is not waited.
    {"ClickDown",
     {Move(5, 5, 0), Click(100)},
     {2},
     std::nullopt,
     kMediumWindow,
     {"set(5,5)", "left-down refused"},
     "command 2 refused by the desktop"},
    {"ClickUp",
     {Click(100), Click(0)},
     {2},
     std::nullopt,
     kMediumWindow,
     {"left-down", "left-up refused"},
     "command 1 refused by the desktop"},
    {"RightClickDown",
     {RightClick(100)},
     {1},
     std::nullopt,
     kMediumWindow,
     {"right-down refused"},
     "command 1 refused by the desktop"},
    {"RightClickUp",
     {RightClick(100)},
     {2},
     std::nullopt,
     kMediumWindow,
     {"right-down", "right-up refused"},
     "command 1 refused by the desktop"},
    {"Down",
     {Down(100), Click(0)},
     {1},
     std::nullopt,
     kMediumWindow,
     {"left-down refused"},
     "command 1 refused by the desktop"},
    {"Up",
     {Down(0), Up(100), Click(0)},
     {2},
     std::nullopt,
     kMediumWindow,
     {"left-down", "left-up refused"},
     "command 2 refused by the desktop"},
    // The window is looked at before the down: nothing of the click is sent.
    {"ElevatedWindowUnderAClick",
     {Move(5, 5, 0), Click(100)},
     {},
     std::nullopt,
     kElevatedWindow,
     {"set(5,5)"},
     "command 2 refused by an elevated window"},
    {"ElevatedWindowUnderARightClick",
     {RightClick(0)},
     {},
     std::nullopt,
     kElevatedWindow,
     {},
     "command 1 refused by an elevated window"},
    // An up goes to the window that holds the capture: only the down is looked at.
    {"ElevatedWindowUnderADown",
     {Up(0), Down(0)},
     {},
     std::nullopt,
     kElevatedWindow,
     {"left-up"},
     "command 2 refused by an elevated window"},
    {"WindowUnreadableForWantOfAccess",
     {Click(0)},
     {},
     std::nullopt,
     {WindowIntegrity::Reading::AccessDenied, 0},
     {},
     "command 1 refused by an elevated window"},
};

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedCommandTest, ::testing::ValuesIn(kRefusalCases),
                         CaseName());

TEST_F(PlaybackTest, ChecksTheDesktopBeforeEachCommandAndTheWindowBeforeEachDown) {
    const PlayOutcome outcome = Play({Move(5, 5, 20), Click(0), RightClick(0), Down(0), Up(0)});

    EXPECT_EQ(ToString(outcome), "whole");
    EXPECT_EQ(pointer.desktopChecks, 5);
    EXPECT_EQ(pointer.windowReads, 3);
}

// Windows drops nothing of a glide or an up over an elevated window, nor anything of an elevated
// program; a window gone by the time it is read takes the click harmlessly.
struct TakenCase {
    const char* name;
    ProgramIntegrity program;
    CommandList commands;
    WindowIntegrity window;
};

class TakenCommandTest : public PlaybackTest, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(TakenCommandTest, PlaysWhole) {
    const TakenCase& c = GetParam();
    pointer.program = c.program;
    pointer.windowUnderPointer = c.window;

    const PlayOutcome outcome = Play(c.commands);

    EXPECT_EQ(ToString(outcome), "whole");
    EXPECT_EQ(pointer.events.size(), 2u);
}

constexpr ProgramIntegrity kOrdinaryProgram{false, kMediumLevel};

const TakenCase kTakenCases[] = {
    {"GlideAndUpOverAnElevatedWindow", kOrdinaryProgram, {Move(5, 5, 0), Up(0)}, kElevatedWindow},
    {"ClickOnAWindowGone", kOrdinaryProgram, {Click(0)}, {WindowIntegrity::Reading::Failed, 0}},
    {"ClickOnAWindowOfTheProgramsLevel", kOrdinaryProgram, {Click(0)}, kMediumWindow},
    {"ClickOfAnElevatedProgram", {true, kHighLevel}, {Click(0)}, kElevatedWindow},
};

INSTANTIATE_TEST_SUITE_P(Taken, TakenCommandTest, ::testing::ValuesIn(kTakenCases), CaseName());

// ---- how a play ends otherwise ----------------------------------------------------------------

TEST_F(PlaybackTest, APlayOutToItsLastPauseIsWhole) {
    EXPECT_EQ(ToString(Play({Click(0), Down(50)})), "whole");
    EXPECT_EQ(ToString(Play({})), "whole");
}

TEST_F(PlaybackTest, AStopInsideTheLastPauseIsNotWhole) {
    scripted.AtTime(startSeconds + 0.02, [this] { run.on = false; });
    EXPECT_EQ(ToString(Play({Click(0), Down(50)})), "stopped");
}

TEST_F(PlaybackTest, ARunOverBeforeThePlayIsStopped) {
    run.on = false;
    EXPECT_EQ(ToString(Play({Click(0)})), "stopped");
    EXPECT_EQ(pointer.desktopChecks, 0);
}

}  // namespace
}  // namespace kursomat::test
