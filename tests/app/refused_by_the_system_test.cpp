// What the system may refuse at Start: the stop hot key's hook, the countdown's window and timer,
// the repeat timer. A run never goes on without its brake or its ticks, and the user is told.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "run_controller_harness.h"
#include "text/user_texts.h"

namespace kursomat::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct RefusalCase {
    const char* name;
    void (*refuse)(RunControllerHarness&);
    std::u16string_view message;
    std::vector<std::string> journal;
};

class RefusedByTheSystemTest : public ::testing::TestWithParam<RefusalCase>,
                               public RunControllerHarness {};

TEST_P(RefusedByTheSystemTest, StartEndsStoppedWithAMessage) {
    const RefusalCase& c = GetParam();
    StartUpWith("0.5\r\n10\r\n");
    WritePack(Pack(7, {R"(<command type="click"/>)"}));
    c.refuse(*this);

    DoubleClick();

    EXPECT_THAT(messageBoxes.shown, ElementsAre(c.message));
    EXPECT_THAT(journal, ElementsAreArray(c.journal));
    EXPECT_EQ(StateLine(), "state stopped, caption Start");
    EXPECT_FALSE(keyboardHook.Installed());
    EXPECT_FALSE(countdownWindow.exists);
    EXPECT_EQ(repeatTimer.Interval(), 0u);
    // The user can try again once the system takes it.
    keyboardHook.refuseInstall = false;
    countdownWindow.refuseCreating = false;
    countdownTimer.refuseArming = false;
    repeatTimer.refuseArming = false;
    DoubleClick();
    EXPECT_EQ(StateLine(), "state running, caption Stop");
}

const std::vector<std::string> kStopSteps = {"tray add stopped refused", "tray modify stopped",
                                             "timer 0", "countdown closed", "hook removed"};

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedByTheSystemTest,
    ::testing::Values(
        // Cancelled before anything shows the running appearance.
        RefusalCase{"Hook",
                    [](RunControllerHarness& h) { h.keyboardHook.refuseInstall = true; },
                    texts::kHotKeyRefused,
                    {"hook refused", "message"}},
        // No run without its five seconds of warning: nothing of a run is shown.
        RefusalCase{"CountdownWindow",
                    [](RunControllerHarness& h) { h.countdownWindow.refuseCreating = true; },
                    texts::kCountdownRefused,
                    {"hook set", "countdown creation refused", "hook removed", "message"}},
        // The countdown would never end: nothing is read or played.
        RefusalCase{"CountdownTimer",
                    [](RunControllerHarness& h) { h.countdownTimer.refuseArming = true; },
                    texts::kTimerRefused,
                    {"hook set", "countdown created", "tray add running refused",
                     "tray modify running", "countdown closed", "tray add stopped refused",
                     "tray modify stopped", "timer 0", "hook removed", "message"}},
        // The first tick plays; the run would never tick again nor time out.
        RefusalCase{"RepeatTimer",
                    [](RunControllerHarness& h) { h.repeatTimer.refuseArming = true; },
                    texts::kTimerRefused,
                    {"hook set", "countdown created", "tray add running refused",
                     "tray modify running", "countdown shown", "countdown closed", "read data.xml",
                     "timer 500 refused", "tray add stopped refused", "tray modify stopped",
                     "timer 0", "hook removed", "message"}}),
    CaseName());

}  // namespace
}  // namespace kursomat::test
