/*
 * Checks a hook procedure that swallows Alt+X on key down and sends a stop request for the main
 * window. A RecordingKeyboardHook supplies the handle, the Alt state and the next hook's result,
 * and the tests compare its call lists with the calls they expect. InstallKeyHook arms the
 * procedure for a window. The first match, RemoveKeyHook and MainWindowGone each disarm it, after
 * which strokes go to the next hook.
 */
#include "shell/sys_key_hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_keyboard_hook.h"

namespace kursomat {
namespace {

using testing::NextHookCall;
using testing::RecordingKeyboardHook;

constexpr WindowHandle kMainWindow = 0x42;
constexpr HookHandle kHook = 0x7700;
// Neither 0 nor 1, so a forwarded stroke cannot be mistaken for a swallowed one.
constexpr std::intptr_t kNextHookResult = 55;
constexpr std::intptr_t kEventAddress = 0x1000;
constexpr int kAction = 0;  // HC_ACTION
constexpr std::uintptr_t kWmKeyUp = 0x101;
constexpr std::uintptr_t kWmSysKeyUp = 0x105;
constexpr int kVkAlt = 0x12;
constexpr std::uint32_t kVkX = 0x58;

class SysKeyHookTest : public ::testing::Test {
protected:
    SysKeyHookTest() {
        system.nextHook = kHook;
        system.nextHookResult = kNextHookResult;
    }

    // Sets the key state on each call, so Alt counts as held for later strokes of the same test
    // too.
    std::intptr_t PressAltX() {
        system.keysDown = {kVkAlt};
        return hook.KeyHookProc(kAction, kWmKeyDown, kVkX, kEventAddress);
    }

    // Must come before the hook, whose initializer takes it.
    RecordingKeyboardHook system;
    SysKeyHook hook{system};
};

class InstallTest : public SysKeyHookTest, public ::testing::WithParamInterface<HookHandle> {};

TEST_P(InstallTest, StoresWhatTheSystemReturnsAndUnhooksItOnRemoval) {
    system.nextHook = GetParam();
    hook.InstallKeyHook(kMainWindow);
    EXPECT_EQ(hook.hKeyHook(), GetParam());
    EXPECT_EQ(system.hookedWindows, std::vector<WindowHandle>{kMainWindow});

    hook.RemoveKeyHook();
    EXPECT_EQ(system.unhooked, std::vector<HookHandle>{GetParam()});
    // Removal does not clear the stored handle: the accessor still gives the value that was
    // unhooked.
    EXPECT_EQ(hook.hKeyHook(), GetParam());
}

// Runs once with an ordinary handle and once with 0, which is what Windows returns when a hook
// cannot be set; 0 is stored and unhooked just the same.
INSTANTIATE_TEST_SUITE_P(Returns, InstallTest, ::testing::Values(kHook, HookHandle{0}));

struct StrokeCase {
    const char* name;
    int nCode;
    bool altDown;
    std::uint32_t vkCode;
    std::uintptr_t wParam;
    bool swallowed;
};

// Every row that must pass on misses a single condition, so a failing row names the check that
// went wrong. For example, AltWithF9 has a good code, Alt held and a key-down message, and fails
// on the key 0x78 alone.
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

class StrokeTest : public SysKeyHookTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(StrokeTest, SwallowsAltXKeyDownAndPassesEverythingElseOn) {
    const StrokeCase& stroke = GetParam();
    hook.InstallKeyHook(kMainWindow);
    if (stroke.altDown) system.keysDown = {kVkAlt};

    const std::intptr_t result =
        hook.KeyHookProc(stroke.nCode, stroke.wParam, stroke.vkCode, kEventAddress);

    if (stroke.swallowed) {
        EXPECT_EQ(result, 1);
        EXPECT_EQ(system.stopRequests, std::vector<WindowHandle>{kMainWindow});
        EXPECT_TRUE(system.nextHookCalls.empty());
    } else {
        EXPECT_EQ(result, kNextHookResult);
        EXPECT_TRUE(system.stopRequests.empty());
        // The stored hook handle goes first, followed by the code, message and event address as
        // they came in.
        EXPECT_EQ(system.nextHookCalls,
                  (std::vector<NextHookCall>{{kHook, stroke.nCode, stroke.wParam, kEventAddress}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Strokes, StrokeTest, ::testing::ValuesIn(kStrokes),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(SysKeyHookTest, NegativeCodeIsPassedOnWithoutAskingTheKeyState) {
    hook.InstallKeyHook(kMainWindow);
    system.keysDown = {kVkAlt};
    hook.KeyHookProc(-1, kWmKeyDown, kVkX, kEventAddress);
    // No query may be recorded, as a negative code has to be forwarded before any other work.
    EXPECT_TRUE(system.keyStateQueries.empty());
}

TEST_F(SysKeyHookTest, AltIsAskedOfTheKeyStateForEitherAltKey) {
    hook.InstallKeyHook(kMainWindow);
    PressAltX();
    EXPECT_EQ(system.keyStateQueries, std::vector<int>{kVkAlt});
}

TEST_F(SysKeyHookTest, AfterTheFirstMatchEveryStrokePassesOnUntilANewHook) {
    hook.InstallKeyHook(kMainWindow);
    EXPECT_EQ(PressAltX(), 1);
    // The same stroke now gets 55 instead of 1, because the first match used up the arming.
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_EQ(system.stopRequests.size(), 1u);

    hook.RemoveKeyHook();
    // Installing for the same window is enough to arm again; the window need not change.
    hook.InstallKeyHook(kMainWindow);
    EXPECT_EQ(PressAltX(), 1);
    EXPECT_EQ(system.stopRequests.size(), 2u);
}

TEST_F(SysKeyHookTest, StrokesPassOnOnceTheHookIsRemoved) {
    hook.InstallKeyHook(kMainWindow);
    hook.RemoveKeyHook();
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_TRUE(system.stopRequests.empty());
}

TEST_F(SysKeyHookTest, StrokesPassOnOnceTheMainWindowIsGone) {
    hook.InstallKeyHook(kMainWindow);
    // The hook itself is not removed here, so the procedure can still be called, but it has no
    // window left to send a request to.
    hook.MainWindowGone();
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_TRUE(system.stopRequests.empty());
}

TEST_F(SysKeyHookTest, StrokesBeforeAnyInstallPassOn) {
    // With nothing installed there is no window to stop, so a full match is still forwarded.
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_TRUE(system.stopRequests.empty());
}

}  // namespace
}  // namespace kursomat
