#include "playback/held_button.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "case_name.h"
#include "fake_desktop.h"

namespace kursomat::test {
namespace {

constexpr ButtonEvent kDown = ButtonEvent::LeftDown;
constexpr ButtonEvent kUp = ButtonEvent::LeftUp;
constexpr ButtonEvent kRightDown = ButtonEvent::RightDown;
constexpr ButtonEvent kRightUp = ButtonEvent::RightUp;

struct HeldCase {
    const char* name;
    std::vector<ButtonEvent> played;
    bool leftHeld;  // and so released once at the run's end
};

class HeldButtonTest : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldButtonTest, ReleasesALeftButtonLeftDownOnce) {
    const HeldCase& c = GetParam();
    FakePointer desktop;
    HeldButtonTracker tracker(desktop);
    std::vector<DesktopEvent> expected;
    for (const ButtonEvent event : c.played) {
        EXPECT_TRUE(tracker.SendButton(event));
        expected.push_back(DesktopEvent::Button(event));
    }
    EXPECT_EQ(tracker.LeftHeld(), c.leftHeld);

    tracker.ReleaseHeld();
    tracker.ReleaseHeld();

    if (c.leftHeld) expected.push_back(DesktopEvent::Button(kUp));
    EXPECT_EQ(desktop.events, expected);
    EXPECT_FALSE(tracker.LeftHeld());
}

// The tracker keeps a state and not a count: after DownTwice a single up is enough. Right button
// events leave the state as it was, as RightClickAfterADown shows.
const HeldCase kHeldCases[] = {
    {"NothingPlayed", {}, false},
    {"DownLeftHeld", {kDown}, true},
    {"Click", {kDown, kUp}, false},
    {"DownTwice", {kDown, kDown}, true},
    {"UpClearsAnEarlierDown", {kDown, kRightDown, kRightUp, kUp}, false},
    {"RightClickAfterADown", {kDown, kRightDown, kRightUp}, true},
    {"UpAlone", {kUp}, false},
    {"DownAfterAClick", {kDown, kUp, kDown}, true},
};

INSTANTIATE_TEST_SUITE_P(Sequences, HeldButtonTest, ::testing::ValuesIn(kHeldCases), CaseName());

// Only what the system took counts: a refused down holds nothing, a refused up lets nothing go.
struct RefusedCase {
    const char* name;
    std::vector<ButtonEvent> played;
    std::set<std::size_t> refused;
    bool leftHeld;
    bool rightHeld = false;
};

class RefusedButtonTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedButtonTest, CountsOnlyWhatTheSystemTook) {
    const RefusedCase& c = GetParam();
    FakePointer desktop;
    desktop.refusedEvents = c.refused;
    HeldButtonTracker tracker(desktop);
    std::vector<bool> answers;
    std::vector<bool> expectedAnswers;
    for (std::size_t i = 0; i < c.played.size(); ++i) {
        answers.push_back(tracker.SendButton(c.played[i]));
        expectedAnswers.push_back(!c.refused.contains(i + 1));
    }
    EXPECT_EQ(answers, expectedAnswers);
    EXPECT_EQ(tracker.LeftHeld(), c.leftHeld);
    EXPECT_EQ(tracker.RightHeld(), c.rightHeld);
}

const RefusedCase kRefusedCases[] = {
    {"DownRefused", {kDown}, {1}, false},
    {"UpRefused", {kDown, kUp}, {2}, true},
    {"SecondDownRefused", {kDown, kDown}, {2}, true},
    {"DownRefusedThenUp", {kDown, kUp}, {1}, false},
    // A right button is held only when the system took its down and refused its up.
    {"RightUpRefused", {kDown, kRightDown, kRightUp, kUp}, {3}, false, true},
    {"RightDownRefused", {kRightDown, kRightUp}, {1}, false, false},
    {"RightUpRefusedThenTaken", {kRightDown, kRightUp, kRightUp}, {2}, false, false},
};

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedButtonTest, ::testing::ValuesIn(kRefusedCases),
                         CaseName());

// A click's down and up go to the system in one call: it takes both, the down alone, or none. A
// down taken alone holds its button until the run's end releases it.
struct ClickCase {
    const char* name;
    ButtonEvent down;
    ButtonEvent up;
    std::set<std::size_t> refused;
    std::size_t taken;
    std::vector<DesktopEvent> atTheEnd;
};

class ClickInOneCallTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickInOneCallTest, ReleasesTheButtonOfADownTakenAlone) {
    const ClickCase& c = GetParam();
    FakePointer desktop;
    desktop.refusedEvents = c.refused;
    HeldButtonTracker tracker(desktop);
    const ButtonEvent click[] = {c.down, c.up};

    EXPECT_EQ(tracker.SendButtons(click), c.taken);
    desktop.events.clear();
    tracker.ReleaseHeld();
    tracker.ReleaseHeld();

    EXPECT_EQ(desktop.events, c.atTheEnd);
    EXPECT_FALSE(tracker.LeftHeld());
    EXPECT_FALSE(tracker.RightHeld());
}

const ClickCase kClickCases[] = {
    {"LeftTaken", kDown, kUp, {}, 2, {}},
    {"LeftUpRefused", kDown, kUp, {2}, 1, {DesktopEvent::Button(kUp)}},
    {"LeftRefused", kDown, kUp, {1}, 0, {}},
    {"RightTaken", kRightDown, kRightUp, {}, 2, {}},
    {"RightUpRefused", kRightDown, kRightUp, {2}, 1, {DesktopEvent::Button(kRightUp)}},
    {"RightRefused", kRightDown, kRightUp, {1}, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Clicks, ClickInOneCallTest, ::testing::ValuesIn(kClickCases), CaseName());

TEST(HeldButtonTrackerTest, ARefusedReleaseIsSentAgainUntilTheSystemTakesIt) {
    FakePointer desktop;
    HeldButtonTracker tracker(desktop);
    ASSERT_TRUE(tracker.SendButton(kDown));
    // The down was event 1, so these are the first two releases. The third release is event 4 and
    // is taken.
    desktop.refusedEvents = {2, 3};

    tracker.ReleaseHeld();
    EXPECT_TRUE(tracker.LeftHeld());
    tracker.ReleaseHeld();
    EXPECT_TRUE(tracker.LeftHeld());
    tracker.ReleaseHeld();
    EXPECT_FALSE(tracker.LeftHeld());
    // Must add no event: the log below ends with the up that was taken.
    tracker.ReleaseHeld();

    const DesktopEvent up = DesktopEvent::Button(kUp);
    EXPECT_EQ(desktop.events, std::vector<DesktopEvent>(
                                  {DesktopEvent::Button(kDown), up.Refused(), up.Refused(), up}));
}

TEST(HeldButtonTrackerTest, PassesThePointerThrough) {
    FakePointer desktop;
    desktop.current = {7, 8};
    // The two sets are events 1 and 2, so the second is refused. Reading the position leaves no
    // event in the log.
    desktop.refusedEvents = {2};
    desktop.desktopLostAtCheck = 2;
    desktop.windowUnderPointer = {WindowIntegrity::Reading::Read, kHighLevel};
    HeldButtonTracker tracker(desktop);
    Point read;
    // Read before the sets, so it must give the starting position (7, 8).
    tracker.GetCursorPos(read);
    EXPECT_TRUE(tracker.SetCursorPos({3, 4}));
    EXPECT_FALSE(tracker.SetCursorPos({5, 6}));
    EXPECT_TRUE(tracker.InputDesktopIsOurs());
    EXPECT_FALSE(tracker.InputDesktopIsOurs());
    EXPECT_TRUE(tracker.WindowUnderPointerRefusesInput());
    EXPECT_EQ(read, Point(7, 8));
    EXPECT_EQ(desktop.events, std::vector<DesktopEvent>(
                                  {DesktopEvent::Set(3, 4), DesktopEvent::Set(5, 6).Refused()}));
    EXPECT_EQ(desktop.current, Point(3, 4)) << "a refused set moved the pointer";
}

}  // namespace
}  // namespace kursomat::test
