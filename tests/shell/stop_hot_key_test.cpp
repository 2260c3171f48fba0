/*
 * Checks that Alt+X, heard through the keyboard hook or through the registered hot key, asks once
 * for the current run to stop. Tests drive a StopHotKey over a FakeKeyboardHook: they install it
 * for a run number, send strokes, then read the recorded stop requests, the forwarded calls and
 * the raised flag. A swallowed stroke shows as result 1, a forwarded one as the next hook's 55.
 * Install opens a run and Remove closes it; strokes outside that span, or after the first match,
 * must be passed on.
 */
#include "shell/stop_hot_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "fake_keyboard_hook.h"

namespace kursomat::test {
namespace {

// Tests that need a second run use kRun + 1, so a request or flag can be traced to the run it came
// from.
constexpr std::uint64_t kRun = 7;
// Differs from both 0 and the swallowing result 1, so the value returned tells which path
// answered.
constexpr std::intptr_t kNextHookResult = 55;
constexpr std::intptr_t kEventAddress = 0x1000;
constexpr int kAction = 0;  // HC_ACTION
// The system's own numbers, so that a wrong constant in the code shows.
constexpr std::uintptr_t kWmKeyDown = 0x100;
constexpr std::uintptr_t kWmKeyUp = 0x101;
constexpr std::uintptr_t kWmSysKeyDown = 0x104;
constexpr std::uintptr_t kWmSysKeyUp = 0x105;
constexpr int kVkAlt = 0x12;
constexpr std::uint32_t kVkX = 0x58;

// Alt held and X pressed, as the hook's callback hears it.
std::intptr_t PressAltX(FakeKeyboardHook& system, StopHotKey& hook) {
    system.keysDown = {kVkAlt};
    return hook.OnKeyEvent(kAction, kWmKeyDown, kVkX, kEventAddress);
}

class StopHotKeyTest : public ::testing::Test {
protected:
    StopHotKeyTest() { system.nextHookResult = kNextHookResult; }

    std::intptr_t PressAltX() { return test::PressAltX(system, hook); }

    // Declared before the hook that is built on it, so it is constructed first and destroyed last.
    FakeKeyboardHook system;
    StopHotKey hook{system};
};

TEST_F(StopHotKeyTest, InstallsAndRemovesTheHookOnce) {
    EXPECT_TRUE(hook.Install(kRun));
    EXPECT_TRUE(system.Installed());

    hook.Remove();
    // The second call finds nothing left to take out, so the removal count stays at one.
    hook.Remove();
    EXPECT_FALSE(system.Installed());
    EXPECT_EQ(system.removals, 1);
}

TEST_F(StopHotKeyTest, ARefusedHookIsNeitherRemovedNorArmed) {
    system.refuseInstall = true;
    EXPECT_FALSE(hook.Install(kRun));

    // The failed Install must leave no run armed: the stroke goes on to the next hook although Alt
    // and X match.
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_TRUE(system.stopRequests.empty());
    EXPECT_FALSE(hook.StopRaised(kRun));
    hook.Remove();
    EXPECT_EQ(system.removals, 0);
}

// One call of the hook's callback and the verdict expected; altDown sets the fake's key state, the
// other inputs are passed as arguments.
struct StrokeCase {
    const char* name;
    int code;
    bool altDown;
    std::uint32_t virtualKey;
    std::uintptr_t message;
    bool swallowed;
};

// Each of the first seven rows breaks exactly one condition: the code is negative, Alt is up, the
// key is not X, or the message is a key release. The last two rows meet them all and differ only
// in the message, since a press may come as either the plain or the system key-down.
const StrokeCase kStrokes[] = {
    {"NegativeCode", -1, true, kVkX, kWmKeyDown, false},
    {"AltUp", kAction, false, kVkX, kWmKeyDown, false},
    {"AltWithOtherKey", kAction, true, 0x59, kWmKeyDown, false},
    {"AltWithF9", kAction, true, 0x78, kWmSysKeyDown, false},
    {"AltAlone", kAction, true, 0x12, kWmSysKeyDown, false},
    {"KeyUp", kAction, true, kVkX, kWmKeyUp, false},
    {"SysKeyUp", kAction, true, kVkX, kWmSysKeyUp, false},
    {"KeyDown", kAction, true, kVkX, kWmKeyDown, true},
    {"SysKeyDown", kAction, true, kVkX, kWmSysKeyDown, true},
};

class StrokeTest : public StopHotKeyTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(StrokeTest, SwallowsAltXKeyDownAndPassesEverythingElseOn) {
    const StrokeCase& stroke = GetParam();
    hook.Install(kRun);
    if (stroke.altDown) system.keysDown = {kVkAlt};

    const std::intptr_t result =
        hook.OnKeyEvent(stroke.code, stroke.message, stroke.virtualKey, kEventAddress);

    if (stroke.swallowed) {
        EXPECT_EQ(result, 1);
        EXPECT_EQ(system.stopRequests, std::vector<std::uint64_t>{kRun});
        EXPECT_TRUE(hook.StopRaised(kRun));
        EXPECT_TRUE(system.nextHookCalls.empty());
    } else {
        EXPECT_EQ(result, kNextHookResult);
        EXPECT_TRUE(system.stopRequests.empty());
        EXPECT_FALSE(hook.StopRaised(kRun));
        // The code and message are forwarded unchanged, and the last argument is the event's
        // address, not the key number.
        EXPECT_EQ(system.nextHookCalls,
                  (std::vector<NextHookCall>{{stroke.code, stroke.message, kEventAddress}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Strokes, StrokeTest, ::testing::ValuesIn(kStrokes), CaseName());

TEST_F(StopHotKeyTest, NegativeCodeIsPassedOnWithoutAskingWhetherAltIsDown) {
    hook.Install(kRun);
    system.keysDown = {kVkAlt};
    hook.OnKeyEvent(-1, kWmKeyDown, kVkX, kEventAddress);
    // The result alone could not show this: an empty query list proves that the code is tested
    // before the key state.
    EXPECT_TRUE(system.keyDownQueries.empty());
}

TEST_F(StopHotKeyTest, AltIsAskedForEitherAltKey) {
    hook.Install(kRun);
    PressAltX();
    // 0x12 is the general Alt code, which covers the left and the right key, so a single query is
    // enough.
    EXPECT_EQ(system.keyDownQueries, std::vector<int>{kVkAlt});
}

TEST_F(StopHotKeyTest, AfterTheFirstMatchEveryStrokePassesOnUntilANewHook) {
    hook.Install(kRun);
    EXPECT_EQ(PressAltX(), 1);
    // Alt and X still match here; only the earlier stop makes this stroke go on to the next hook.
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_EQ(system.stopRequests.size(), 1u);

    hook.Remove();
    // A new Install arms the hook again, and the second request carries the new number: 7, then 8.
    hook.Install(kRun + 1);
    EXPECT_EQ(PressAltX(), 1);
    EXPECT_EQ(system.stopRequests, (std::vector<std::uint64_t>{kRun, kRun + 1}));
}

TEST_F(StopHotKeyTest, TheStopFlagBelongsToTheRunItWasRaisedFor) {
    hook.Install(kRun);
    PressAltX();
    ASSERT_TRUE(hook.StopRaised(kRun));

    hook.Remove();
    hook.Install(kRun + 1);
    // The flag raised for run 7 must not carry over, or run 8 would look stopped from its start.
    EXPECT_FALSE(hook.StopRaised(kRun + 1));
}

TEST_F(StopHotKeyTest, StrokesPassOnOnceTheHookIsRemoved) {
    hook.Install(kRun);
    hook.Remove();
    // A callback that still arrives after Remove has no run to stop, so it only forwards.
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_TRUE(system.stopRequests.empty());
}

TEST_F(StopHotKeyTest, StrokesBeforeAnyInstallPassOn) {
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_TRUE(system.stopRequests.empty());
}

// ---- the system hot key beside the hook ---------------------------------------------------------

// Alt+X by the hook, by the hot key, or by both for one stroke (a hook the system timed out
// answered too late, and the hot key's message was queued before its release): one stop.
struct WayCase {
    const char* name;
    void (*type)(FakeKeyboardHook& system, StopHotKey& hook);
};

class WayTest : public StopHotKeyTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(WayTest, EitherWayStopsTheRunOnceAndReleasesTheHotKey) {
    ASSERT_TRUE(hook.Install(kRun));
    ASSERT_TRUE(system.HotKeyRegistered());

    // Plays the row's strokes; the checks below are the same for every row, so the ways must end
    // in the same state.
    GetParam().type(system, hook);

    EXPECT_EQ(system.stopRequests, std::vector<std::uint64_t>{kRun});
    EXPECT_TRUE(hook.StopRaised(kRun));
    EXPECT_EQ(system.hotKeyReleases, 1);
    EXPECT_FALSE(system.HotKeyRegistered()) << "a later Alt+X would not reach the window in front";
    // Both ways are tried again after the stop: the hot key is no longer registered and the hook
    // forwards, so the count stays at one.
    EXPECT_FALSE(system.PressAltXThroughHotKey());
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_EQ(system.stopRequests.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WayTest,
    ::testing::Values(
        WayCase{"Hook", [](FakeKeyboardHook& system,
                           StopHotKey& hook) { EXPECT_EQ(PressAltX(system, hook), 1); }},
        WayCase{"HotKey", [](FakeKeyboardHook& system,
                             StopHotKey&) { EXPECT_TRUE(system.PressAltXThroughHotKey()); }},
        WayCase{"HookThenHotKey",
                [](FakeKeyboardHook& system, StopHotKey& hook) {
                    EXPECT_EQ(PressAltX(system, hook), 1);
                    // The hook has already stopped the run, so this late message must not add a
                    // second request.
                    system.DeliverQueuedHotKey();
                }},
        WayCase{"HotKeyThenHook",
                [](FakeKeyboardHook& system, StopHotKey& hook) {
                    // The message stops the run first, which also disarms the hook, so the stroke
                    // that follows is forwarded instead of swallowed.
                    system.DeliverQueuedHotKey();
                    EXPECT_EQ(PressAltX(system, hook), kNextHookResult)
                        << "a stopped run swallowed the X";
                }}),
    CaseName());

TEST_F(StopHotKeyTest, TheHotKeyActsOnlyBetweenInstallAndRemove) {
    // Called directly, without the fake's registration in between, so the object itself must
    // ignore a message before Install and another after Remove.
    hook.OnHotKey();
    hook.Install(kRun);
    hook.Remove();
    hook.OnHotKey();

    EXPECT_TRUE(system.stopRequests.empty());
    EXPECT_FALSE(hook.StopRaised(kRun));
    EXPECT_FALSE(system.HotKeyRegistered()) << "removed with the hook";
}

TEST_F(StopHotKeyTest, EachRunHasTheHotKeyAgain) {
    hook.Install(kRun);
    system.PressAltXThroughHotKey();
    hook.Remove();
    // The stop released the hot key during the first run; Install has to register it afresh for
    // the second.
    hook.Install(kRun + 1);

    EXPECT_TRUE(system.PressAltXThroughHotKey());
    EXPECT_EQ(system.stopRequests, (std::vector<std::uint64_t>{kRun, kRun + 1}));
    EXPECT_TRUE(hook.StopRaised(kRun + 1));
}

// Another program holds Alt+X: the hook alone is the brake, and nothing is said.
TEST_F(StopHotKeyTest, ARefusedHotKeyLeavesTheHookAlone) {
    system.refuseHotKey = true;
    // Install still succeeds when only the hot key is refused, so its result does not tell the
    // caller about the refusal.
    ASSERT_TRUE(hook.Install(kRun));
    EXPECT_FALSE(system.PressAltXThroughHotKey());

    EXPECT_EQ(PressAltX(), 1);
    EXPECT_EQ(system.stopRequests, std::vector<std::uint64_t>{kRun});
}

}  // namespace
}  // namespace kursomat::test
