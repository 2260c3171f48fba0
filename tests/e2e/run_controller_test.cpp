// Packs during a run: each new id is played once, a timeout ends the run, Stop and Start play
// the same pack again.

#include <gmock/gmock.h>

#include "button_recorder.h"
#include "focus_window.h"
#include "key_injector.h"
#include "kursomat_test.h"
#include "message_box_reader.h"
#include "pack_text.h"
#include "popup_menu_clicker.h"
#include "process_windows.h"
#include "tray_callback.h"
#include "tray_icon_probe.h"
#include "wait_until.h"

namespace kursomat::e2e {
namespace {

using ::testing::ElementsAreArray;

// Compared for exact equality with the text of the box, so a change of the program's wording must
// be made here too.
constexpr std::wstring_view kTimeoutMessage = L"Вышло время ожидания нового файла data.xml.";

using RunControllerTest = KursomatTest;

// A played pack gives one click, which the recorder holds as two events, down and up. So the
// awaited counts 2, 4, 6 and 8 stand for one, two, three and four packs played.
TEST_F(RunControllerTest, EachNewPackIdPlaysOnceAndStartPlaysTheLastPackAgain) {
    const ScreenPoint a{150, 150}, b{200, 150}, c{250, 150}, d{300, 150};
    LaunchStopped(Settings("0,1", "60"), ClickPack(1, a));
    // Set up before the run starts, so that the first pack's click can't be missed.
    const ButtonRecorder buttons;
    StartRunPastCountdown();
    ASSERT_TRUE(buttons.WaitForCount(2, kPlays));

    // Written only after the first pack's click was seen: writing earlier could replace that pack
    // before the program had read it.
    WritePack(ClickPack(2, b));
    ASSERT_TRUE(buttons.WaitForCount(4, kPlays)) << "a new pack id during the run";
    // No other pack clicks at d, so if this one played, d would show up in the list compared
    // below.
    WritePack(ClickPack(2, d));  // other commands under the same id
    // Gives the program time to meet the repeated id before the next write replaces the file.
    LetTimePass(kSeveralTicks);
    WritePack(ClickPack(3, c));
    ASSERT_TRUE(buttons.WaitForCount(6, kPlays));
    // A pack played once too often would click after the sixth event; this wait lets such a click
    // arrive before the exact comparison.
    LetTimePass(kSeveralTicks);
    EXPECT_THAT(buttons.Events(), ElementsAreArray(LeftClicksAt({a, b, c})));

    DoubleClickTrayIcon(MainWindow());  // Stop
    StartRunPastCountdown();
    ASSERT_TRUE(buttons.WaitForCount(8, kPlays)) << "Stop forgets the last pack id";
    // The file still holds pack 3, so the second start adds one more click at c and none at a or
    // b.
    EXPECT_THAT(buttons.Events(), ElementsAreArray(LeftClicksAt({a, b, c, c})));
}

TEST_F(RunControllerTest, NoNewPackInTimeShowsTheTimeoutAndStops) {
    const ScreenPoint a{150, 150};
    LaunchStopped(Settings("0.1", "1"), ClickPack(1, a));
    const ButtonRecorder buttons;
    StartRunPastCountdown();
    ASSERT_TRUE(buttons.WaitForCount(2, kPlays));

    const MessageBoxView box = WaitForMessageBox(ProcessId(), kAppears);
    ASSERT_NE(box.window, nullptr) << "no timeout message";
    EXPECT_EQ(box.title, L"Курсомат");
    EXPECT_EQ(box.text, kTimeoutMessage);
    PressOk(box);

    // The box has to be gone before the next start, or the double-click would come while the
    // message is still being closed.
    ASSERT_TRUE(WaitForNoWindowOf(ProcessId(), kDialogClass, kAppears));
    EXPECT_TRUE(TrayIconPresent(MainWindow())) << "the stopped program keeps its icon";
    // Stopped: a double-click starts again, and the same pack plays again.
    StartRunPastCountdown();
    ASSERT_TRUE(buttons.WaitForCount(4, kPlays));
    EXPECT_THAT(buttons.Events(), ElementsAreArray(LeftClicksAt({a, a})));
}

TEST_F(RunControllerTest, TimeoutMessageClosedAfterAStopFromTheTrayStartsNothing) {
    LaunchStopped(Settings("0.1", "1"), ClickPack(1, {150, 150}));
    const ButtonRecorder buttons;
    StartRunPastCountdown();
    const MessageBoxView box = WaitForMessageBox(ProcessId(), kAppears);
    ASSERT_NE(box.window, nullptr) << "no timeout message";

    // The box stays open until PressOk further down, so the Stop comes first and the closing of
    // the message second.
    RightClickTrayIcon(MainWindow());
    const HWND menu = WaitForPopupMenu(ProcessId(), kAppears);
    ASSERT_NE(menu, nullptr) << "the menu opens while the message is shown";
    ClickMenuItem(menu, MenuItemPlace::First);  // Stop
    // An open menu takes the keyboard, so it must be gone before the key is typed for the window
    // in front.
    ASSERT_TRUE(WaitForNoWindowOf(ProcessId(), kPopupMenuClass, kAppears));
    // The Stop took effect: the hot key is gone, so Alt+X reaches the window in front.
    const FocusWindow front(kFocusWindowPlace);
    ASSERT_TRUE(front.TakeFocus(kAppears));
    TypeAltX();
    ASSERT_TRUE(front.WaitForKey({KeyKind::Down, 'X'}, kAppears)) << "the run was not stopped";
    PressOk(box);

    ASSERT_TRUE(WaitForNoWindowOf(ProcessId(), kDialogClass, kAppears));
    // That nothing happens can't be waited for, so a fixed time passes before the two checks for a
    // countdown or another message.
    LetTimePass(1s);
    EXPECT_EQ(FindCountdown(), nullptr) << "closing the message started a run";
    EXPECT_EQ(FindWindowOf(ProcessId(), kDialogClass), nullptr) << "a second timeout message";
    // Still stopped: the next double-click is a Start.
    EXPECT_NE(StartRun(), nullptr);
    // The last start isn't taken past its countdown, so the one click listed comes from the first
    // run.
    EXPECT_THAT(buttons.Events(), ElementsAreArray(LeftClicksAt({{150, 150}})));
}

}  // namespace
}  // namespace kursomat::e2e
