/*
 * Checks a tracker that stands between playback and the desktop pointer: it passes events and
 * cursor calls on, and remembers whether the left button is down. At the end of a run ReleaseHeld
 * sends the missing left-up, if there is one.
 */
#include "playback/held_button.h"

#include <gtest/gtest.h>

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
    // The expected list repeats the played events, so the tracker must forward them all in order,
    // even a second down or an up with nothing held.
    for (const ButtonEvent event : c.played) {
        tracker.SendButton(event);
        expected.push_back(DesktopEvent::Button(event));
    }
    EXPECT_EQ(tracker.LeftHeld(), c.leftHeld);

    tracker.ReleaseHeld();
    // The second call must send nothing, because the first one has already cleared the held state.
    tracker.ReleaseHeld();

    if (c.leftHeld) expected.push_back(DesktopEvent::Button(kUp));
    EXPECT_EQ(desktop.events, expected);
    EXPECT_FALSE(tracker.LeftHeld());
}

// Right-button events never change the left state, and two downs need one release: DownTwice ends
// as down, down, up.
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

TEST(HeldButtonTrackerTest, PassesThePointerThrough) {
    FakePointer desktop;
    desktop.current = {7, 8};
    HeldButtonTracker tracker(desktop);
    Point read;
    tracker.GetCursorPos(read);
    tracker.SetCursorPos({3, 4});
    EXPECT_EQ(read, Point(7, 8));
    EXPECT_EQ(desktop.events, std::vector<DesktopEvent>({DesktopEvent::Set(3, 4)}));
}

}  // namespace
}  // namespace kursomat::test
