// No button stays pressed after a run, however it ends; within a run a drag may span packs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "form1_harness.h"

namespace kursomat::testing {
namespace {

using ::testing::ElementsAre;

const DesktopEvent kLeftDown = DesktopEvent::Button(ButtonEvent::LeftDown);
const DesktopEvent kLeftUp = DesktopEvent::Button(ButtonEvent::LeftUp);

struct RunEnd {
    const char* name;
    void (*end)(Form1Harness&);
};

class HeldButtonTest : public ::testing::TestWithParam<RunEnd>, public Form1Harness {};

TEST_P(HeldButtonTest, EndOfRunReleasesTheLeftButtonAPackPressed) {
    LoadWith("1\r\n10\r\n");
    WritePack(Pack("7", {R"(<command type="down"/>)"}));
    form.mnTray_Click(kItemStartStop);
    ASSERT_THAT(pointer.events, ElementsAre(kLeftDown));

    GetParam().end(*this);

    EXPECT_FALSE(form.State().isRunning);
    EXPECT_THAT(pointer.events, ElementsAre(kLeftDown, kLeftUp));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HeldButtonTest,
    ::testing::Values(RunEnd{"Menu", [](Form1Harness& h) { h.RightClickAndChoose(0); }},
                      RunEnd{"DoubleClick", [](Form1Harness& h) { h.DoubleClick(); }},
                      RunEnd{"AltX", [](Form1Harness& h) { h.form.StopRequested(); }},
                      RunEnd{"Timeout",
                             [](Form1Harness& h) {
                                 h.clock.now += 11;
                                 h.form.TimerRepet_Timer();
                             }},
                      RunEnd{"Close", [](Form1Harness& h) { h.RightClickAndChoose(2); }}),
    CaseName());

class DragTest : public ::testing::Test, public Form1Harness {};

TEST_F(DragTest, DragAcrossTwoPacksOfOneRunKeepsTheButtonDown) {
    LoadWith("1\r\n10\r\n");
    WritePack(Pack(
        "7", {R"(<command type="down"/>)", R"(<command type="move" x="10" y="10" time="0"/>)"}));
    form.mnTray_Click(kItemStartStop);
    WritePack(
        Pack("8", {R"(<command type="move" x="20" y="20" time="0"/>)", R"(<command type="up"/>)"}));

    form.TimerRepet_Timer();
    form.mnTray_Click(kItemStartStop);

    // The second pack lets go; the Stop has nothing left to release.
    EXPECT_THAT(pointer.events, ElementsAre(kLeftDown, DesktopEvent::Set(10, 10),
                                            DesktopEvent::Set(20, 20), kLeftUp));
}

}  // namespace
}  // namespace kursomat::testing
