// Alt+X as the user's emergency brake, and the run answering during plays without pauses: the
// stop flag ends a play before its request is handled, a late request of an earlier run changes
// nothing, and the tray is heard between commands.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_name.h"
#include "run_controller_harness.h"

namespace kursomat::test {
namespace {

using ::testing::ElementsAre;

// Each desktop event takes this long on the fake clock (exactly, in binary): a click 1.95 ms.
constexpr double kEventSeconds = 1.0 / 1024;

// `clicks` clicks without a pause between them.
std::string ClicksPack(long long id, int clicks) {
    std::string text = UnfinishedPack(id, {});
    for (int i = 0; i < clicks; ++i) text += Click() + "\r\n";
    return text.append(kPackEnd);
}

class EmergencyBrakeTest : public ::testing::Test, public RunControllerHarness {
protected:
    EmergencyBrakeTest() {
        pointer.onEvent = [this](const DesktopEvent&) {
            clock.now += kEventSeconds;
            ++eventsSeen_;
            if (atEvent_ && eventsSeen_ == atEventNumber_) std::exchange(atEvent_, nullptr)();
        };
    }

    // Runs `action` right after the `number`th desktop event, inside the command in progress.
    void AtEvent(int number, std::function<void()> action) {
        atEventNumber_ = number;
        atEvent_ = std::move(action);
    }
    std::ptrdiff_t Clicks() const {
        return std::count(pointer.events.begin(), pointer.events.end(),
                          DesktopEvent::Button(ButtonEvent::LeftUp));
    }

private:
    int eventsSeen_ = 0;
    int atEventNumber_ = 0;
    std::function<void()> atEvent_;
};

// The run's thread is busy playing and has not handled the stop request yet: the flag alone
// ends the play after the click in progress.
TEST_F(EmergencyBrakeTest, AltXEndsAPauselessPlayAfterTheCommandInProgress) {
    StartUpWith(kOneSecondAndTen);
    WritePack(ClicksPack(7, 1000));
    std::ptrdiff_t handledDuringPlay = -1;
    AtEvent(9, [&] {
        EXPECT_EQ(keyboardHook.PressAltX(), 1);
        handledDuringPlay = std::ssize(keyboardHook.stopRequests);
    });

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_EQ(handledDuringPlay, 1);
    EXPECT_EQ(Clicks(), 5);
    EXPECT_EQ(pointer.events.back(), DesktopEvent::Button(ButtonEvent::LeftUp));
    // The flag alone does not stop the run: its request does, once handled.
    ASSERT_THAT(keyboardHook.stopRequests, ElementsAre(1u));
    controller.StopRequested(keyboardHook.stopRequests.front());
    EXPECT_EQ(StateLine(), "state stopped, caption Start");
}

// Alt+X by either way, or by both for one stroke: the play ends, and one stop comes of it.
struct WayCase {
    const char* name;
    AltXWay way;
};

class AltXWayTest : public EmergencyBrakeTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(AltXWayTest, EndsAPauselessPlayWithOneStop) {
    StartUpWith(kOneSecondAndTen);
    WritePack(ClicksPack(7, 1000));
    AtEvent(9, [this] { TypeAltX(GetParam().way); });

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_EQ(Clicks(), 5);
    EXPECT_THAT(keyboardHook.stopRequests, ElementsAre(1u));
    EXPECT_EQ(StateLine(), "state stopped, caption Start");
    EXPECT_FALSE(keyboardHook.HotKeyRegistered());

    // The next run has both ways again.
    controller.OnMenuItem(MenuItem::StartStop);
    EXPECT_TRUE(keyboardHook.HotKeyRegistered());
    TypeAltX(AltXWay::HotKey);
    EXPECT_THAT(keyboardHook.stopRequests, ElementsAre(1u, 2u));
    EXPECT_EQ(StateLine(), "state stopped, caption Start");
}

INSTANTIATE_TEST_SUITE_P(Ways, AltXWayTest,
                         ::testing::Values(WayCase{"Hook", AltXWay::Hook},
                                           WayCase{"HotKey", AltXWay::HotKey},
                                           WayCase{"HookThenHotKey", AltXWay::HookThenHotKey}),
                         CaseName());

// Alt+X typed while the tick read and parsed the pack: nothing of it is played.
TEST_F(EmergencyBrakeTest, AltXBeforeThePlayBeginsPlaysNothing) {
    StartUpWith(kOneSecondAndTen);
    WritePack(ClicksPack(7, 3));
    files.afterFirstBlock = [this] { keyboardHook.PressAltX(); };

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_TRUE(pointer.events.empty());
}

TEST_F(EmergencyBrakeTest, ALateStopRequestOfAnEarlierRunLeavesTheNewRunAlone) {
    StartUpWith(kOneSecondAndTen);
    WritePack(ClicksPack(7, 0));
    controller.OnMenuItem(MenuItem::StartStop);
    keyboardHook.PressAltX();  // its request is still on its way
    DoubleClick();             // the user stops from the tray meanwhile...
    WritePack(ClicksPack(8, 3));
    DoubleClick();  // ...and starts again

    ASSERT_THAT(keyboardHook.stopRequests, ElementsAre(1u));
    controller.StopRequested(keyboardHook.stopRequests.front());

    EXPECT_EQ(StateLine(), "state running, caption Stop");
    EXPECT_EQ(Clicks(), 3) << "the earlier run's flag held the new run's play back";
}

// ---- the tray between commands -----------------------------------------------------------------

TEST_F(EmergencyBrakeTest, DoubleClickBetweenPauselessCommandsStopsThePlay) {
    StartUpWith(kOneSecondAndTen);
    WritePack(ClicksPack(7, 1000));
    pump.AtPump(pump.pumps + 2, [this] { DoubleClick(); });

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_EQ(Clicks(), 12);
    EXPECT_EQ(StateLine(), "state stopped, caption Start");
}

TEST_F(EmergencyBrakeTest, StopAndStartBetweenPauselessCommandsHandTheDesktopToTheNewRun) {
    StartUpWith(kOneSecondAndTen);
    WritePack(ClicksPack(7, 20));
    std::ptrdiff_t clicksBeforeNewRun = 0;
    std::ptrdiff_t clicksAfterNewRun = 0;
    pump.AtPump(pump.pumps + 1, [&] {
        clicksBeforeNewRun = Clicks();
        DoubleClick();
        DoubleClick();
        clicksAfterNewRun = Clicks();
    });

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_EQ(clicksBeforeNewRun, 6);
    // The new run plays the pack whole; the old play then makes no further click.
    EXPECT_EQ(clicksAfterNewRun, 6 + 20);
    EXPECT_EQ(Clicks(), clicksAfterNewRun);
    EXPECT_EQ(StateLine(), "state running, caption Stop");
}

TEST_F(EmergencyBrakeTest, CloseBetweenPauselessCommandsEndsThePlay) {
    StartUpWith(kOneSecondAndTen);
    WritePack(ClicksPack(7, 1000));
    pump.AtPump(pump.pumps + 1, [this] { controller.OnMenuItem(MenuItem::Close); });

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_EQ(Clicks(), 6);
    EXPECT_EQ(journal.back(), "window destroy");
    EXPECT_FALSE(keyboardHook.Installed());
}

}  // namespace
}  // namespace kursomat::test
