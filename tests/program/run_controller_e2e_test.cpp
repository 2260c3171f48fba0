// Packs during a run: each new id is played once, a timeout ends the run, Stop and Start play
// the same pack again and wait the full time before a timeout, even while an old timeout message
// is still open.

#include <gmock/gmock.h>

#include <chrono>
#include <string>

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

constexpr std::wstring_view kTimeoutMessage = L"Вышло время ожидания нового файла data.xml.";

// Presses OK on each message box of the process until none is left.
void PressOkOnEveryMessageBox(DWORD processId) {
    for (MessageBoxView box = WaitForMessageBox(processId, 1s); box.window != nullptr;
         box = WaitForMessageBox(processId, 1s)) {
        PressOk(box);
        WaitUntil([&] { return !IsWindowVisible(box.window); }, kAppears);
    }
}

using RunControllerTest = KursomatTest;

TEST_F(RunControllerTest, EachNewPackIdPlaysOnceAndStartPlaysTheLastPackAgain) {
    const ScreenPoint a{150, 150}, b{200, 150}, c{250, 150}, d{300, 150};
    LaunchStopped(Settings("0,1", "60"), ClickPack(1, a));
    const ButtonRecorder buttons;
    StartRunPastCountdown();
    ASSERT_TRUE(buttons.WaitForCount(2, kPlays));

    WritePack(ClickPack(2, b));
    ASSERT_TRUE(buttons.WaitForCount(4, kPlays)) << "a new pack id during the run";
    WritePack(ClickPack(2, d));  // other commands under the same id
    LetTimePass(kSeveralTicks);
    WritePack(ClickPack(3, c));
    ASSERT_TRUE(buttons.WaitForCount(6, kPlays));
    LetTimePass(kSeveralTicks);
    EXPECT_THAT(buttons.Events(), ElementsAreArray(LeftClicksAt({a, b, c})));

    DoubleClickTrayIcon(MainWindow());  // Stop
    StartRunPastCountdown();
    ASSERT_TRUE(buttons.WaitForCount(8, kPlays)) << "Stop forgets the last pack id";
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

    RightClickTrayIcon(MainWindow());
    const HWND menu = WaitForPopupMenu(ProcessId(), kAppears);
    ASSERT_NE(menu, nullptr) << "the menu opens while the message is shown";
    ClickMenuItem(menu, MenuItemPlace::First);  // Stop
    ASSERT_TRUE(WaitForNoWindowOf(ProcessId(), kPopupMenuClass, kAppears));
    // The Stop took effect: the hot key is gone, so Alt+X reaches the window in front.
    const FocusWindow front(kFocusWindowPlace);
    ASSERT_TRUE(front.TakeFocus(kAppears));
    TypeAltX();
    ASSERT_TRUE(front.WaitForKey({KeyKind::Down, 'X'}, kAppears)) << "the run was not stopped";
    PressOk(box);

    ASSERT_TRUE(WaitForNoWindowOf(ProcessId(), kDialogClass, kAppears));
    LetTimePass(1s);
    EXPECT_EQ(FindCountdown(), nullptr) << "closing the message started a run";
    EXPECT_EQ(FindWindowOf(ProcessId(), kDialogClass), nullptr) << "a second timeout message";
    // Still stopped: the next double-click is a Start.
    EXPECT_NE(StartRun(), nullptr);
    EXPECT_THAT(buttons.Events(), ElementsAreArray(LeftClicksAt({{150, 150}})));
}

TEST_F(RunControllerTest, StartedAgainWhileTheTimeoutMessageIsOpenTheNewRunPlaysNewPacks) {
    const ScreenPoint a{150, 150}, b{200, 150};
    // A short wait: the first message comes soon. The new run's own message comes no sooner
    // than two seconds after its first tick, long after pack 2 has played.
    LaunchStopped(Settings("0.1", "2"), ClickPack(1, a));
    const ButtonRecorder buttons;
    StartRunPastCountdown();
    ASSERT_TRUE(buttons.WaitForCount(2, kPlays));
    const MessageBoxView box = WaitForMessageBox(ProcessId(), kAppears);
    ASSERT_NE(box.window, nullptr) << "no timeout message";

    DoubleClickTrayIcon(MainWindow());  // Stop
    StartRunPastCountdown();
    ASSERT_TRUE(buttons.WaitForCount(4, kPlays)) << "Stop forgets the last pack id";
    WritePack(ClickPack(2, b));
    ASSERT_TRUE(buttons.WaitForCount(6, kPlays))
        << "the new run's ticks waited for the old message to close";
    EXPECT_TRUE(IsWindowVisible(box.window)) << "the old message closed before pack 2 played";
    EXPECT_THAT(buttons.Events(), ElementsAreArray(LeftClicksAt({a, a, b})));
    PressOkOnEveryMessageBox(ProcessId());
}

TEST_F(RunControllerTest, StartedAgainOnASilentWriterARunWaitsTheFullTimeBeforeItTimesOut) {
    const ScreenPoint a{150, 150};
    constexpr std::chrono::seconds kWait{3};
    LaunchStopped(Settings("0.1", std::to_string(kWait.count())), ClickPack(1, a));
    const ButtonRecorder buttons;
    StartRunPastCountdown();
    ASSERT_TRUE(buttons.WaitForCount(2, kPlays));
    // Stop forgets the last id, so pack 1 would play again at the next run's first tick; pack 0
    // is nothing new to it.
    WritePack(Pack(0, {}));
    const MessageBoxView first = WaitForMessageBox(ProcessId(), kAppears);
    ASSERT_NE(first.window, nullptr) << "no timeout message";
    PressOk(first);
    ASSERT_TRUE(WaitForNoWindowOf(ProcessId(), kDialogClass, kAppears));

    StartRunPastCountdown();
    const auto started = std::chrono::steady_clock::now();
    const MessageBoxView second = WaitForMessageBox(ProcessId(), kWait + 2s);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    ASSERT_NE(second.window, nullptr) << "the run started again never timed out";
    EXPECT_EQ(second.text, kTimeoutMessage);
    EXPECT_GE(waited.count(), std::chrono::milliseconds(kWait - 1s).count())
        << "timed out on the clock of the run before";
    PressOk(second);
    EXPECT_THAT(buttons.Events(), ElementsAreArray(LeftClicksAt({a})));
}

}  // namespace
}  // namespace kursomat::e2e
