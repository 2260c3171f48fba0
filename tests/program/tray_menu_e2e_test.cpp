// The tray icon's notifications and its menu: only a right-button release opens the menu, in
// both states; its first item toggles the run, its last one, Close, ends the program.

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "button_recorder.h"
#include "kursomat_test.h"
#include "pack_text.h"
#include "pointer_tracker.h"
#include "popup_menu_clicker.h"
#include "process_windows.h"
#include "tray_callback.h"
#include "tray_icon_probe.h"
#include "wait_until.h"

namespace kursomat::e2e {
namespace {

int FarthestOnRow(const std::vector<ScreenPoint>& path, int row) {
    int farthest = 0;
    for (const ScreenPoint& point : path) {
        if (point.y == row) farthest = std::max(farthest, point.x);
    }
    return farthest;
}

using TrayMenuTest = KursomatTest;

TEST_F(TrayMenuTest, OnlyARightButtonReleaseOpensTheMenuWhoseFirstItemStarts) {
    LaunchStopped(Settings("5", "60"), Pack(1, {}));
    // Moves, single clicks, presses and middle-button actions on the icon do nothing; the
    // release that follows them opens the menu, and no countdown has started before it.
    for (const UINT ignored : {UINT{WM_MOUSEMOVE}, UINT{WM_LBUTTONDOWN}, UINT{WM_LBUTTONUP},
                               UINT{WM_RBUTTONDOWN}, UINT{WM_RBUTTONDBLCLK}, UINT{WM_MBUTTONDOWN},
                               UINT{WM_MBUTTONUP}, UINT{WM_MBUTTONDBLCLK}}) {
        PostTrayCallback(MainWindow(), ignored);
    }
    RightClickTrayIcon(MainWindow());
    const HWND menu = WaitForPopupMenu(ProcessId(), kAppears);
    ASSERT_NE(menu, nullptr) << "no menu on a right-button release";
    EXPECT_EQ(FindCountdown(), nullptr);

    ClickMenuItem(menu, MenuItemPlace::First);
    EXPECT_TRUE(WaitForNoWindowOf(ProcessId(), kPopupMenuClass, kAppears));
    EXPECT_NE(WaitForWindowOf(ProcessId(), kCountdownClass, kAppears), nullptr)
        << "the first item did not start a run";
}

TEST_F(TrayMenuTest, CloseWhileStoppedEndsTheProgramAndRemovesItsIcon) {
    LaunchStopped(Settings("5", "60"), Pack(1, {}));
    RightClickTrayIcon(MainWindow());
    const HWND menu = WaitForPopupMenu(ProcessId(), kAppears);
    ASSERT_NE(menu, nullptr);

    ClickMenuItem(menu, MenuItemPlace::Last);
    EXPECT_TRUE(Process().WaitForExit(kAppears)) << "Close did not end the program";
    EXPECT_FALSE(TrayIconPresent(MainWindow()));
}

TEST_F(TrayMenuTest, CloseDuringADragEndsTheProgramAtOnceAndReleasesTheButton) {
    const ScreenPoint start{100, 300};
    const ScreenPoint target{700, 300};
    LaunchStopped(Settings("0.1", "60"), Pack(1, {Move(start.x, start.y, 0), Down(),
                                                  Move(target.x, target.y, 3000), Up()}));
    SetCursorPos(start.x, start.y + 50);
    const ButtonRecorder buttons;
    const PointerTracker pointer;
    StartRunPastCountdown();
    ASSERT_TRUE(WaitUntil(
        [&] {
            const ScreenPoint now = pointer.Latest();
            return now.y == start.y && now.x > start.x + 20;
        },
        5s));

    RightClickTrayIcon(MainWindow());
    const HWND menu = WaitForPopupMenu(ProcessId(), kAppears);
    ASSERT_NE(menu, nullptr) << "no menu during a run";
    // The drag waits while the menu is open.
    const int reached = FarthestOnRow(pointer.Path(), start.y);
    ClickMenuItem(menu, MenuItemPlace::Last);
    // A few seconds, not a fixed "at once": Wine tears a process down slowly on a busy machine;
    // the path check below is what shows the drag made no further move.
    ASSERT_TRUE(Process().WaitForExit(5s)) << "Close during the drag did not end the program";

    EXPECT_FALSE(TrayIconPresent(MainWindow()));
    ASSERT_TRUE(buttons.WaitForCount(2, 1s)) << "the left button stayed down";
    const std::vector<ButtonEvent> events = buttons.Events();
    EXPECT_EQ(events[0], (ButtonEvent{ButtonAction::LeftDown, start}));
    EXPECT_EQ(events[1].action, ButtonAction::LeftUp);
    LetTimePass(500ms);
    EXPECT_EQ(buttons.Events().size(), 2u);
    // Wine may report a position again that the drag set before Close, but none beyond it.
    EXPECT_EQ(FarthestOnRow(pointer.Path(), start.y), reached) << "the drag went on after Close";
}

}  // namespace
}  // namespace kursomat::e2e
