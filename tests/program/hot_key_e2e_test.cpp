// Alt+X: stops a run from anywhere and keeps its X from the window in front; while stopped it is
// an ordinary key stroke.

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "button_recorder.h"
#include "focus_window.h"
#include "key_injector.h"
#include "kursomat_test.h"
#include "pack_text.h"
#include "pointer_tracker.h"
#include "process_windows.h"
#include "stopped_glide.h"
#include "wait_until.h"

namespace kursomat::e2e {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

constexpr WPARAM kKeyX = 'X';

bool IsXKeyDownOrCharacter(const KeyMessage& key) {
    const bool xDown = key.kind == KeyKind::Down && key.key == kKeyX;
    const bool xCharacter = key.kind == KeyKind::Character && (key.key == 'x' || key.key == 'X');
    return xDown || xCharacter;
}

// Most tests type Alt+X while a window of their own is in front, as a user working in another
// program does. Under Wine, once the countdown has closed and no other window is there to take
// the front, the program's thread keeps it without a window, and its own Alt state lags behind.
class HotKeyTest : public KursomatTest {
protected:
    void ExpectAltXToStopAGlide(bool ownWindowInFront);
};

TEST_F(HotKeyTest, AltXDuringTheCountdownStopsTheRunAndKeepsTheXFromTheWindowInFront) {
    const ScreenPoint a{150, 150};
    LaunchStopped(Settings("0.1", "60"), Pack(1, {Move(a.x, a.y, 0), Click()}));
    const ButtonRecorder buttons;
    const FocusWindow front(kFocusWindowPlace);

    const HWND countdown = StartRun();
    ASSERT_NE(countdown, nullptr);
    const ULONGLONG shown = GetTickCount64();
    // The countdown takes the front when it shows; the test's window takes it back after that.
    WaitUntil([&] { return GetForegroundWindow() == countdown; }, 2s);
    ASSERT_TRUE(front.TakeFocus(kAppears));
    TypeAltX();
    ASSERT_TRUE(WaitForNoWindowOf(ProcessId(), kCountdownClass, kAppears));
    EXPECT_LT(GetTickCount64() - shown, 3000u) << "the countdown ran on";

    ASSERT_TRUE(front.WaitForKey({KeyKind::Up, VK_MENU}, kAppears)) << "the Alt key-up passes";
    const std::vector<KeyMessage> keys = front.Keys();
    EXPECT_THAT(keys, Contains(KeyMessage{KeyKind::Down, VK_MENU})) << "the Alt key-down passes";
    EXPECT_THAT(keys, Contains(KeyMessage{KeyKind::Up, kKeyX})) << "the X key-up passes";
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(), IsXKeyDownOrCharacter), 0)
        << "the X key-down reached the window in front";

    // Stopped, so the hot key is gone: Alt+X is an ordinary stroke again.
    TypeAltX();
    EXPECT_TRUE(front.WaitForKey({KeyKind::Down, kKeyX}, kAppears));
    EXPECT_TRUE(front.WaitForKey({KeyKind::Character, 'x'}, kAppears));
    EXPECT_TRUE(Process().IsRunning());

    // The next Start counts from 5 again and plays the pack once, after its countdown.
    const HWND again = StartRun();
    ASSERT_NE(again, nullptr);
    EXPECT_THAT(ChildTexts(again), Contains(L"5"));
    EXPECT_TRUE(buttons.Events().empty()) << "the stopped run played";
    ASSERT_TRUE(WaitForNoWindowOf(ProcessId(), kCountdownClass, kCountdownEnds));
    ASSERT_TRUE(buttons.WaitForCount(2, 5s));
    EXPECT_THAT(buttons.Events(), ElementsAre(ButtonEvent{ButtonAction::LeftDown, a},
                                              ButtonEvent{ButtonAction::LeftUp, a}));
}

// Alt+X in the first half of a three-second glide: the glide stops where it is, short of its
// target, and the click after it is not played.
void HotKeyTest::ExpectAltXToStopAGlide(bool ownWindowInFront) {
    const ScreenPoint start{100, 100};
    const ScreenPoint target{700, 100};
    LaunchStopped(Settings("0.1", "60"),
                  Pack(1, {Move(start.x, start.y, 0), Move(target.x, target.y, 3000), Click()}));
    SetCursorPos(start.x, start.y + 50);  // off the glide's row
    const ButtonRecorder buttons;
    const PointerTracker pointer;
    std::optional<FocusWindow> front;
    if (ownWindowInFront) front.emplace(kFocusWindowPlace);
    StartRunPastCountdown();
    if (front) {
        ASSERT_TRUE(front->TakeFocus(kAppears));
    }

    ASSERT_TRUE(TypeAltXEarlyInTheGlide(pointer, start));
    ExpectTheGlideStoppedShortOf(pointer, start, target);
    EXPECT_TRUE(buttons.Events().empty()) << "the click after the stopped glide was played";
    // Stopped: the next double-click is a Start.
    EXPECT_NE(StartRun(), nullptr);
}

TEST_F(HotKeyTest, AltXDuringAGlideStopsItWhereItIsAndPlaysNothingMore) {
    ExpectAltXToStopAGlide(true);
}

// Nothing of the test's took the front when the countdown closed: Alt+X still reaches the hook.
TEST_F(HotKeyTest, AltXWithNoWindowInFrontStillStopsTheRun) {
    ExpectAltXToStopAGlide(false);
}

TEST_F(HotKeyTest, AStopWhileTheLeftButtonIsDownReleasesIt) {
    const ScreenPoint at{200, 300};
    // The button goes down, then a pause of ten seconds that a Stop does not shorten.
    LaunchStopped(Settings("0.1", "60"), Pack(1, {Move(at.x, at.y, 0), Down(10000), Up()}));
    const ButtonRecorder buttons;
    const FocusWindow front(kFocusWindowPlace);
    StartRunPastCountdown();
    ASSERT_TRUE(front.TakeFocus(kAppears));
    ASSERT_TRUE(buttons.WaitForCount(1, 5s));

    TypeAltX();
    ASSERT_TRUE(buttons.WaitForCount(2, 3s)) << "the button stayed down after the Stop";
    EXPECT_THAT(buttons.Events(), ElementsAre(ButtonEvent{ButtonAction::LeftDown, at},
                                              ButtonEvent{ButtonAction::LeftUp, at}));
}

}  // namespace
}  // namespace kursomat::e2e
