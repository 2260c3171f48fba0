// No button stays pressed after a run, however it ends; within a run a drag may span packs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "case_name.h"
#include "run_controller_harness.h"

namespace kursomat::test {
namespace {

using ::testing::ElementsAre;

const DesktopEvent kLeftDown = DesktopEvent::Button(ButtonEvent::LeftDown);
const DesktopEvent kLeftUp = DesktopEvent::Button(ButtonEvent::LeftUp);

class HeldButtonTest : public ::testing::TestWithParam<RunEndWay>, public RunControllerHarness {};

TEST_P(HeldButtonTest, EndOfRunReleasesTheLeftButtonAPackPressed) {
    StartUpWith("1\r\n10\r\n");
    WritePack(Pack(7, {R"(<command type="down"/>)"}));
    StartARunToEnd(*this, GetParam());
    ASSERT_FALSE(pointer.events.empty());
    ASSERT_EQ(pointer.events.front(), kLeftDown);

    GetParam().end(*this);

    EXPECT_FALSE(Running());
    EXPECT_THAT(pointer.events, ElementsAre(kLeftDown, kLeftUp));
}

// A call to the shell may wait long on a busy or ending Explorer: the button is up before the
// first one after the press.
TEST_P(HeldButtonTest, EndOfRunReleasesTheButtonBeforeAnyCallToTheShell) {
    StartUpWith("1\r\n10\r\n");
    WritePack(Pack(7, {R"(<command type="down"/>)"}));
    pointer.onEvent = [this](const DesktopEvent& event) { journal.push_back(ToString(event)); };
    StartARunToEnd(*this, GetParam());

    GetParam().end(*this);

    const auto press = std::find(journal.begin(), journal.end(), "left-down");
    const auto release = std::find(press, journal.end(), "left-up");
    ASSERT_NE(release, journal.end());
    const auto firstShellCall = std::find_if(
        press, journal.end(), [](const auto& entry) { return entry.starts_with("tray "); });
    EXPECT_LT(release, firstShellCall) << ::testing::PrintToString(journal);
}

INSTANTIATE_TEST_SUITE_P(Ways, HeldButtonTest, ::testing::ValuesIn(kWaysARunEnds), CaseName());

class DragTest : public ::testing::Test, public RunControllerHarness {};

TEST_F(DragTest, DragAcrossTwoPacksOfOneRunKeepsTheButtonDown) {
    StartUpWith("1\r\n10\r\n");
    WritePack(Pack(7, {R"(<command type="down"/>)", Move(10, 10, 0)}));
    controller.OnMenuItem(MenuItem::StartStop);
    WritePack(Pack(8, {Move(20, 20, 0), R"(<command type="up"/>)"}));

    controller.OnRepeatTimer();
    controller.OnMenuItem(MenuItem::StartStop);

    // The second pack lets go; the Stop has nothing left to release.
    EXPECT_THAT(pointer.events, ElementsAre(kLeftDown, DesktopEvent::Set(10, 10),
                                            DesktopEvent::Set(20, 20), kLeftUp));
}

}  // namespace
}  // namespace kursomat::test
