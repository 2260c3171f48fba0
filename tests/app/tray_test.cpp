// The tray: its notifications, the menu it opens, the icon after a taskbar restart, and what the
// main window still does once it is destroyed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "case_name.h"
#include "run_controller_harness.h"
#include "tray_mouse_messages.h"

namespace kursomat::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Feeds tray, menu and taskbar events to the run controller through a harness of fakes, then
// checks its state and the journal of steps the fakes recorded. Each test begins with
// StartUpWith(), which leaves the controller stopped and the journal empty, so an expected list
// starts with the test's own first step. The callbacks whileShown and whileOpen run inside the
// call that opened the countdown or the menu, which lets an event arrive halfway through a start
// or a choice. The icon is always shown by an add and then a modify, and a refusal of both sets
// the retry timer.
constexpr std::string_view kSettings = "1\r\n10\r\n";

// ---- notifications ----------------------------------------------------------------------------

class NotificationTest : public ::testing::TestWithParam<TrayMouseMessage>,
                         public RunControllerHarness {};

// The table of mouse messages states the expected action, so each row is checked both ways: a
// message that toggles must not open the menu, and one that opens the menu must not start a run.
TEST_P(NotificationTest, ActsOnDoubleClickAndRightButtonUpOnly) {
    const TrayMouseMessage& c = GetParam();
    const bool toggles = c.action == TrayAction::StartOrStop;
    const bool opensMenu = c.action == TrayAction::OpenMenu;
    StartUpWith(kSettings);

    controller.OnTrayNotification(c.mouseMessage);

    EXPECT_EQ(Running(), toggles);
    EXPECT_EQ(menuHost.calls.size(), opensMenu ? 1u : 0u);
    // For the remaining messages a stopped controller is not proof enough, as a run could have
    // started and ended within the call. An empty journal rules that out.
    if (!toggles && !opensMenu) {
        EXPECT_THAT(journal, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Messages, NotificationTest, ::testing::ValuesIn(kTrayMouseMessages),
                         CaseName());

class TrayTest : public ::testing::Test, public RunControllerHarness {};

// The second double click comes after the first call has returned, so it meets a run that is past
// its countdown. The next test covers a click that arrives before that.
TEST_F(TrayTest, DoubleClickToggles) {
    StartUpWith(kSettings);

    DoubleClick();
    EXPECT_TRUE(Running());
    DoubleClick();
    EXPECT_FALSE(Running());
}

TEST_F(TrayTest, DoubleClickDuringCountdownStopsAndClosesIt) {
    StartUpWith(kSettings);
    // Runs while the outer DoubleClick() below is still starting the run, so the stop is nested
    // inside the start. The start must notice this when it resumes and not carry on.
    countdownWindow.whileShown = [this] { DoubleClick(); };

    DoubleClick();

    EXPECT_FALSE(Running());
    // The icon turns to running before the countdown is shown, and back to stopped before the
    // timer, the countdown and the hook are cleared away. Both adds are refused because the icon
    // is already there, so the modify does the change.
    EXPECT_THAT(journal,
                ElementsAre("hook set", "countdown created", "tray add running refused",
                            "tray modify running", "countdown shown", "tray add stopped refused",
                            "tray modify stopped", "timer 0", "countdown closed", "hook removed"));
}

// ---- the menu ---------------------------------------------------------------------------------

struct MenuCase {
    const char* name;
    bool runningBefore;
    // Index of the item picked: 0 is start or stop, 1 the separator, 2 close. An empty value means
    // the menu was dismissed without a choice.
    std::optional<int> choice;
    bool runningAfter;
    // Whether the choice must end with the main window destroyed.
    bool closed;
};

class TrayMenuTest : public ::testing::TestWithParam<MenuCase>, public RunControllerHarness {};

// Checks the menu as it was opened and then the effect of the choice. For StopWhileRunning the run
// is started first, item 0 reads kMenuStop, and choosing 0 leaves the controller stopped with the
// window still there.
TEST_P(TrayMenuTest, OpensWithStartStopAsDefaultThenActsOnTheChoice) {
    const MenuCase& c = GetParam();
    StartUpWith(kSettings);
    // Starts the run by the command itself and not by a right click, so that the menu under test
    // stays the only entry in menuHost.calls.
    if (c.runningBefore) controller.OnMenuItem(MenuItem::StartStop);

    RightClickAndChoose(c.choice);

    ASSERT_EQ(menuHost.calls.size(), 1u);
    const PopupMenuCall& call = menuHost.calls[0];
    // The caption names what the choice will do, not the present state, so a running controller
    // offers the stop text.
    const std::u16string_view item0 = c.runningBefore ? texts::kMenuStop : texts::kMenuStart;
    EXPECT_EQ(call.items, TrayMenuShowing(item0));
    EXPECT_EQ(call.flags, 2u);  // TPM_RIGHTBUTTON
    EXPECT_EQ(call.at, std::nullopt);
    // Item 0 is the default because it does the same as a double click on the icon.
    EXPECT_EQ(call.defaultItem, std::optional<int>(0));
    EXPECT_EQ(Running(), c.runningAfter);
    // Destroying the window has to be the last step of a close, so only the end of the journal is
    // compared. In the other cases the last step must be something else.
    EXPECT_EQ(journal.back() == "window destroy", c.closed);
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
    StartUpWith(kSettings);
    countdownWindow.whileShown = [this] { RightClickAndChoose(0); };

    DoubleClick();

    EXPECT_FALSE(Running());
    // Once the nested choice has stopped the run, the interrupted start must neither leave the
    // repeat timer set nor go on to a first read of the pack file.
    EXPECT_EQ(repeatTimer.Interval(), 0u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "read data.xml"), 0);
}

// The menu's first item does what its caption said when the menu opened, whatever became of the
// run while it was open.
struct StaleMenuCase {
    const char* name;
    bool runningWhenOpened;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // harness as their argument instead.
    void (*whileOpen)(RunControllerHarness&);
    bool runningAfter;
};

class StaleMenuTest : public ::testing::TestWithParam<StaleMenuCase>,
                      public RunControllerHarness {};

TEST_P(StaleMenuTest, ChoiceActsOnTheCaptionShown) {
    const StaleMenuCase& c = GetParam();
    StartUpWith(kSettings);
    if (c.runningWhenOpened) DoubleClick();
    // Takes effect between the opening of the menu, when the caption is settled, and the return of
    // the choice.
    menuHost.whileOpen = [this] { GetParam().whileOpen(*this); };

    RightClickAndChoose(0);

    EXPECT_EQ(Running(), c.runningAfter);
    // One install is the run the test itself began, before the menu opened or while it was open. A
    // second would mean that item 0 acted as a plain toggle and started a new run.
    EXPECT_EQ(keyboardHook.installs, 1) << "the choice started a run";
}

INSTANTIATE_TEST_SUITE_P(
    WhileOpen, StaleMenuTest,
    ::testing::Values(
        // "Стоп" shown: the run ended meanwhile, and the choice starts nothing.
        StaleMenuCase{"StopShownRunEndedByAltX", true,
                      [](RunControllerHarness& h) { h.TypeAltX(); }, false},
        StaleMenuCase{"StopShownRunTimedOut", true,
                      [](RunControllerHarness& h) {
                          // The first tick, one step on, has pack 7 to read. The clock then moves
                          // 11 further, past the 10 in kSettings, so the second tick ends the run
                          // while the menu is still open.
                          h.WritePack(Pack(7));
                          h.clock.now += 1;
                          h.controller.OnRepeatTimer();
                          h.clock.now += 11;
                          h.controller.OnRepeatTimer();
                      },
                      false},
        // "Старт" shown: a run began meanwhile, and the choice does not stop it.
        StaleMenuCase{"StartShownRunBegan", false, [](RunControllerHarness& h) { h.DoubleClick(); },
                      true}),
    CaseName());

// ---- taskbar restart --------------------------------------------------------------------------

TEST_F(TrayTest, TaskbarRestartShowsTheIconAgainInTheCurrentAppearance) {
    StartUpWith(kSettings);

    // The restart drops the icon, which is why the add that follows is taken and not marked
    // refused as it is in an ordinary start or stop.
    trayShell.Restart();
    controller.TaskbarCreated();
    EXPECT_THAT(journal, ElementsAre("tray add stopped", "tray modify stopped"));

    controller.OnMenuItem(MenuItem::StartStop);
    // Drops the steps of the start itself, so that the list below holds only what the second
    // restart caused.
    journal.clear();
    trayShell.Restart();
    controller.TaskbarCreated();
    EXPECT_THAT(journal, ElementsAre("tray add running", "tray modify running"));
}

// ---- an icon the shell does not take ----------------------------------------------------------

// Only the tray's "tray ..." steps of the journal.
std::vector<std::string> TraySteps(const Journal& journal) {
    std::vector<std::string> steps;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(steps),
                 [](const std::string& step) { return step.starts_with("tray "); });
    return steps;
}

// The shell refuses the add of an icon that is there; the modify that follows changes it.
TEST_F(TrayTest, AddRefusedForTheIconThereThenTheModifyShowsTheNewAppearance) {
    StartUpWith(kSettings);

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_THAT(TraySteps(journal), ElementsAre("tray add running refused", "tray modify running"));
    // Stops the test here if there is no icon, since the next lines dereference the optional.
    ASSERT_TRUE(trayShell.icon.has_value());
    EXPECT_EQ(trayShell.icon->picture, kRunningIcon);
    EXPECT_EQ(trayShell.icon->tip, TipField(texts::kTipRunning));
}

// An add refused because the icon is there, and the modify taken: the icon counts as shown, and
// the retries do not run.
TEST_F(TrayTest, IconThereCountsAsShownAfterStartAndStopWithoutRetries) {
    StartUpWith(kSettings);

    controller.OnMenuItem(MenuItem::StartStop);
    EXPECT_TRUE(TrayIconShown());
    controller.OnMenuItem(MenuItem::StartStop);
    EXPECT_TRUE(TrayIconShown());

    EXPECT_THAT(TraySteps(journal), ElementsAre("tray add running refused", "tray modify running",
                                                "tray add stopped refused", "tray modify stopped"));
    // Looks through the intervals the timer was given, not just the present one. A retry that was
    // started and cancelled again would leave Interval() at 0 and show up only here.
    EXPECT_THAT(iconRetryTimer.intervals, Not(Contains(kIconRetryMilliseconds)));
    EXPECT_EQ(iconRetryTimer.Interval(), 0u);
}

TEST_F(TrayTest, IconShownAtStartUpNeedsNoRetries) {
    StartUpWith(kSettings);
    EXPECT_TRUE(TrayIconShown());
    EXPECT_EQ(iconRetryTimer.Interval(), 0u);
}

TEST_F(TrayTest, IconRefusedAtStartUpIsAddedAgainUntilTheShellTakesIt) {
    // Set before start-up so that the very first add is refused. While the shell is not ready it
    // refuses the modify as well, and that second refusal is what makes the icon count as not
    // shown.
    trayShell.ready = false;
    StartUpWith(kSettings);
    EXPECT_FALSE(TrayIconShown());
    EXPECT_EQ(iconRetryTimer.Interval(), kIconRetryMilliseconds);

    // Stands for one expiry of the retry timer. The shell still refuses, so the timer has to stay
    // set for another try.
    controller.RetryTrayIcon();
    EXPECT_THAT(journal, ElementsAre("tray add stopped refused", "tray modify stopped refused"));
    EXPECT_EQ(iconRetryTimer.Interval(), kIconRetryMilliseconds);

    trayShell.ready = true;
    journal.clear();
    controller.RetryTrayIcon();
    EXPECT_THAT(journal, ElementsAre("tray add stopped", "tray modify stopped"));
    EXPECT_TRUE(TrayIconShown());
    EXPECT_EQ(iconRetryTimer.Interval(), 0u);

    // An expiry that was already queued adds nothing more.
    journal.clear();
    controller.RetryTrayIcon();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TrayTest, RetryShowsTheAppearanceOfTheMoment) {
    trayShell.ready = false;
    StartUpWith(kSettings);
    // Starting a run changes the appearance while there is no icon to change. The later retry must
    // add the running icon, not the stopped one that was refused at start-up.
    controller.OnMenuItem(MenuItem::StartStop);
    EXPECT_EQ(iconRetryTimer.Interval(), kIconRetryMilliseconds);

    trayShell.ready = true;
    journal.clear();
    controller.RetryTrayIcon();

    EXPECT_THAT(journal, ElementsAre("tray add running", "tray modify running"));
}

TEST_F(TrayTest, TaskbarRestartThatRefusesTheIconStartsTheRetries) {
    StartUpWith(kSettings);
    // The icon was taken at start-up and counts as shown until now. The restart must withdraw
    // that, or the refusal would go unnoticed and no retry would follow.
    trayShell.ready = false;

    controller.TaskbarCreated();

    EXPECT_FALSE(TrayIconShown());
    EXPECT_EQ(iconRetryTimer.Interval(), kIconRetryMilliseconds);
}

TEST_F(TrayTest, CloseEndsTheRetries) {
    trayShell.ready = false;
    StartUpWith(kSettings);

    // Here the close comes while the icon was never taken, so the retry timer is still set and has
    // to be ended along with the rest.
    controller.OnMenuItem(MenuItem::Close);

    EXPECT_EQ(iconRetryTimer.Interval(), 0u);
}

// ---- after the main window is gone ------------------------------------------------------------

struct LateEvent {
    const char* name;
    void (*happen)(RunControllerHarness&);
};

class AfterShutdownTest : public ::testing::TestWithParam<LateEvent>,
                          public RunControllerHarness {};

// Closes first, then delivers one late event and expects it to leave no step in the journal.
// Without the clear in between, the steps of the close itself would fail the check.
TEST_P(AfterShutdownTest, NothingActsOnceTheWindowIsDestroyed) {
    StartUpWith(kSettings);
    controller.OnMenuItem(MenuItem::Close);
    journal.clear();

    GetParam().happen(*this);

    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(Running());
}

INSTANTIATE_TEST_SUITE_P(
    Events, AfterShutdownTest,
    ::testing::Values(
        LateEvent{"DoubleClick", [](RunControllerHarness& h) { h.DoubleClick(); }},
        LateEvent{"Menu", [](RunControllerHarness& h) { h.RightClickAndChoose(0); }},
        LateEvent{"MenuCommand",
                  [](RunControllerHarness& h) { h.controller.OnMenuItem(MenuItem::StartStop); }},
        LateEvent{"TimerTick", [](RunControllerHarness& h) { h.controller.OnRepeatTimer(); }},
        LateEvent{"StopRequest", [](RunControllerHarness& h) { h.controller.StopRequested(1); }},
        LateEvent{"TaskbarRestart", [](RunControllerHarness& h) { h.controller.TaskbarCreated(); }},
        LateEvent{"IconRetry", [](RunControllerHarness& h) { h.controller.RetryTrayIcon(); }},
        LateEvent{"ShutdownAgain",
                  [](RunControllerHarness& h) { RunControllerTestPeer::Shutdown(h.controller); }},
        LateEvent{"SessionEnd", [](RunControllerHarness& h) { h.controller.EndSession(); }}),
    CaseName());

}  // namespace
}  // namespace kursomat::test
