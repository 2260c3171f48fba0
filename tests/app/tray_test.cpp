// The tray: its notifications, the menu it opens, the icon after a taskbar restart, and what the
// main window still does once it is unloaded.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "case_name.h"
#include "form1_harness.h"

namespace kursomat::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kSettings = "1\r\n10\r\n";

// ---- notifications ----------------------------------------------------------------------------

struct NotificationCase {
    const char* name;
    std::int32_t mouseMessage;
    double twipsPerPixel;
    bool toggles;
    bool opensMenu;
};

class NotificationTest : public ::testing::TestWithParam<NotificationCase>, public Form1Harness {};

TEST_P(NotificationTest, ActsOnDoubleClickAndRightButtonUpOnly) {
    const NotificationCase& c = GetParam();
    LoadWith(kSettings);
    window.twipsPerPixel = c.twipsPerPixel;

    form.Form_MouseMove(static_cast<float>(c.mouseMessage * c.twipsPerPixel), 0.0f);

    EXPECT_EQ(form.State().isRunning, c.toggles);
    EXPECT_EQ(menuHost.calls.size(), c.opensMenu ? 1u : 0u);
    if (!c.toggles && !c.opensMenu) {
        EXPECT_THAT(journal, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, NotificationTest,
    ::testing::Values(NotificationCase{"MouseMove", 0x200, 15, false, false},
                      NotificationCase{"LeftDown", 0x201, 15, false, false},
                      NotificationCase{"LeftUp", 0x202, 15, false, false},
                      NotificationCase{"LeftDoubleClick", 0x203, 15, true, false},
                      NotificationCase{"RightDown", 0x204, 15, false, false},
                      NotificationCase{"RightUp", 0x205, 15, false, true},
                      NotificationCase{"RightDoubleClick", 0x206, 15, false, false},
                      NotificationCase{"MiddleDown", 0x207, 15, false, false},
                      NotificationCase{"MiddleUp", 0x208, 15, false, false},
                      NotificationCase{"MiddleDoubleClick", 0x209, 15, false, false},
                      // The factor is the screen's: the same message at another one still acts.
                      NotificationCase{"DoubleClickAt12Twips", 0x203, 12, true, false},
                      NotificationCase{"RightUpAt10Twips", 0x205, 10, false, true}),
    CaseName());

class TrayTest : public ::testing::Test, public Form1Harness {};

TEST_F(TrayTest, DoubleClickToggles) {
    LoadWith(kSettings);

    DoubleClick();
    EXPECT_TRUE(form.State().isRunning);
    DoubleClick();
    EXPECT_FALSE(form.State().isRunning);
}

TEST_F(TrayTest, DoubleClickDuringCountdownStopsAndClosesIt) {
    LoadWith(kSettings);
    countdownWindow.whileShown = [this] { DoubleClick(); };

    DoubleClick();

    EXPECT_FALSE(form.State().isRunning);
    EXPECT_THAT(journal, ElementsAre("tray add running", "tray modify running", "hook set",
                                     "countdown shown", "tray add stopped", "tray modify stopped",
                                     "timer 0", "countdown closed", "hook removed"));
}

// ---- the menu ---------------------------------------------------------------------------------

struct MenuCase {
    const char* name;
    bool runningBefore;
    std::optional<int> choice;
    bool runningAfter;
    bool closed;
};

class TrayMenuTest : public ::testing::TestWithParam<MenuCase>, public Form1Harness {};

TEST_P(TrayMenuTest, OpensWithStartStopAsDefaultThenActsOnTheChoice) {
    const MenuCase& c = GetParam();
    LoadWith(kSettings);
    if (c.runningBefore) form.mnTray_Click(kItemStartStop);

    RightClickAndChoose(c.choice);

    ASSERT_EQ(menuHost.calls.size(), 1u);
    const MenuCall& call = menuHost.calls[0];
    const std::u16string_view item0 = c.runningBefore ? kCaptionStop : kCaptionStart;
    EXPECT_THAT(call.items, ElementsAre(item0, u"-", u"Закрыть"));
    EXPECT_EQ(call.flags, kMenuRightButton);
    EXPECT_EQ(call.at, std::nullopt);
    EXPECT_EQ(call.defaultItem, std::optional<int>(0));
    EXPECT_EQ(form.State().isRunning, c.runningAfter);
    EXPECT_EQ(journal.back() == "window unload", c.closed);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, TrayMenuTest,
    ::testing::Values(MenuCase{"StartWhileStopped", false, 0, true, false},
                      MenuCase{"StopWhileRunning", true, 0, false, false},
                      MenuCase{"SeparatorWhileRunning", true, 1, true, false},
                      MenuCase{"DismissedWhileStopped", false, std::nullopt, false, false},
                      MenuCase{"DismissedWhileRunning", true, std::nullopt, true, false},
                      MenuCase{"CloseWhileStopped", false, 2, false, true},
                      MenuCase{"CloseWhileRunning", true, 2, false, true}),
    CaseName());

TEST_F(TrayTest, MenuDuringCountdownStopsTheRun) {
    LoadWith(kSettings);
    countdownWindow.whileShown = [this] { RightClickAndChoose(0); };

    DoubleClick();

    EXPECT_FALSE(form.State().isRunning);
    EXPECT_EQ(timerRepet.interval, 0u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "read data.xml"), 0);
}

// ---- taskbar restart --------------------------------------------------------------------------

TEST_F(TrayTest, TaskbarRestartShowsTheIconAgainInTheCurrentLook) {
    LoadWith(kSettings);

    form.TaskbarCreated();
    EXPECT_THAT(journal, ElementsAre("tray add stopped", "tray modify stopped"));

    form.mnTray_Click(kItemStartStop);
    journal.clear();
    form.TaskbarCreated();
    EXPECT_THAT(journal, ElementsAre("tray add running", "tray modify running"));
}

// ---- an icon the shell does not take ----------------------------------------------------------

TEST_F(TrayTest, IconShownAtStartUpNeedsNoRetries) {
    LoadWith(kSettings);
    EXPECT_TRUE(form.TrayIconShown());
    EXPECT_EQ(iconRetryTimer.interval, 0u);
}

TEST_F(TrayTest, IconRefusedAtStartUpIsAddedAgainUntilTheShellTakesIt) {
    trayShell.ready = false;
    LoadWith(kSettings);
    EXPECT_FALSE(form.TrayIconShown());
    EXPECT_EQ(iconRetryTimer.interval, kIconRetryMilliseconds);

    form.RetryTrayIcon();
    EXPECT_THAT(journal, ElementsAre("tray add stopped refused", "tray modify stopped refused"));
    EXPECT_EQ(iconRetryTimer.interval, kIconRetryMilliseconds);

    trayShell.ready = true;
    journal.clear();
    form.RetryTrayIcon();
    EXPECT_THAT(journal, ElementsAre("tray add stopped", "tray modify stopped"));
    EXPECT_TRUE(form.TrayIconShown());
    EXPECT_EQ(iconRetryTimer.interval, 0u);

    // An expiry that was already queued adds nothing more.
    journal.clear();
    form.RetryTrayIcon();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TrayTest, RetryShowsTheLookOfTheMoment) {
    trayShell.ready = false;
    LoadWith(kSettings);
    form.mnTray_Click(kItemStartStop);
    EXPECT_EQ(iconRetryTimer.interval, kIconRetryMilliseconds);

    trayShell.ready = true;
    journal.clear();
    form.RetryTrayIcon();

    EXPECT_THAT(journal, ElementsAre("tray add running", "tray modify running"));
}

TEST_F(TrayTest, TaskbarRestartThatRefusesTheIconStartsTheRetries) {
    LoadWith(kSettings);
    trayShell.ready = false;

    form.TaskbarCreated();

    EXPECT_FALSE(form.TrayIconShown());
    EXPECT_EQ(iconRetryTimer.interval, kIconRetryMilliseconds);
}

TEST_F(TrayTest, CloseEndsTheRetries) {
    trayShell.ready = false;
    LoadWith(kSettings);

    form.mnTray_Click(kItemClose);

    EXPECT_EQ(iconRetryTimer.interval, 0u);
}

// ---- after the main window is gone ------------------------------------------------------------

struct LateEvent {
    const char* name;
    void (*happen)(Form1Harness&);
};

class AfterUnloadTest : public ::testing::TestWithParam<LateEvent>, public Form1Harness {};

TEST_P(AfterUnloadTest, NothingActsOnTheUnloadedWindow) {
    LoadWith(kSettings);
    form.mnTray_Click(kItemClose);
    journal.clear();

    GetParam().happen(*this);

    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(form.State().isRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Events, AfterUnloadTest,
    ::testing::Values(LateEvent{"DoubleClick", [](Form1Harness& h) { h.DoubleClick(); }},
                      LateEvent{"Menu", [](Form1Harness& h) { h.RightClickAndChoose(0); }},
                      LateEvent{"MenuCommand",
                                [](Form1Harness& h) { h.form.mnTray_Click(kItemStartStop); }},
                      LateEvent{"TimerTick", [](Form1Harness& h) { h.form.TimerRepet_Timer(); }},
                      LateEvent{"StopRequest", [](Form1Harness& h) { h.form.StopRequested(); }},
                      LateEvent{"TaskbarRestart", [](Form1Harness& h) { h.form.TaskbarCreated(); }},
                      LateEvent{"IconRetry", [](Form1Harness& h) { h.form.RetryTrayIcon(); }},
                      LateEvent{"UnloadAgain", [](Form1Harness& h) { h.form.Unload(); }}),
    CaseName());

}  // namespace
}  // namespace kursomat::testing
