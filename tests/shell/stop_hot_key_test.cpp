#include "shell/stop_hot_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "fake_keyboard_hook.h"

namespace kursomat::test {
namespace {

constexpr WindowHandle kMainWindow = 0x42;
constexpr HookHandle kHook = 0x7700;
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

class StopHotKeyTest : public ::testing::Test {
protected:
    StopHotKeyTest() {
        system.nextHook = kHook;
        system.nextHookResult = kNextHookResult;
    }

    std::intptr_t PressAltX() {
        system.keysDown = {kVkAlt};
        return hook.OnKeyEvent(kAction, kWmKeyDown, kVkX, kEventAddress);
    }

    FakeKeyboardHook system;
    StopHotKey hook{system};
};

class InstallTest : public StopHotKeyTest, public ::testing::WithParamInterface<HookHandle> {};

TEST_P(InstallTest, StoresWhatTheSystemReturnsAndUnhooksItOnRemoval) {
    system.nextHook = GetParam();
    hook.Install(kMainWindow);
    EXPECT_EQ(hook.Hook(), GetParam());
    EXPECT_EQ(system.hookedWindows, std::vector<WindowHandle>{kMainWindow});

    hook.Remove();
    EXPECT_EQ(system.unhooked, std::vector<HookHandle>{GetParam()});
    EXPECT_EQ(hook.Hook(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Returns, InstallTest, ::testing::Values(kHook, HookHandle{0}));

struct StrokeCase {
    const char* name;
    int code;
    bool altDown;
    std::uint32_t virtualKey;
    std::uintptr_t message;
    bool swallowed;
};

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
    hook.Install(kMainWindow);
    if (stroke.altDown) system.keysDown = {kVkAlt};

    const std::intptr_t result =
        hook.OnKeyEvent(stroke.code, stroke.message, stroke.virtualKey, kEventAddress);

    if (stroke.swallowed) {
        EXPECT_EQ(result, 1);
        EXPECT_EQ(system.stopRequests, std::vector<WindowHandle>{kMainWindow});
        EXPECT_TRUE(system.nextHookCalls.empty());
    } else {
        EXPECT_EQ(result, kNextHookResult);
        EXPECT_TRUE(system.stopRequests.empty());
        EXPECT_EQ(system.nextHookCalls,
                  (std::vector<NextHookCall>{{kHook, stroke.code, stroke.message, kEventAddress}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Strokes, StrokeTest, ::testing::ValuesIn(kStrokes), CaseName());

TEST_F(StopHotKeyTest, NegativeCodeIsPassedOnWithoutAskingTheKeyState) {
    hook.Install(kMainWindow);
    system.keysDown = {kVkAlt};
    hook.OnKeyEvent(-1, kWmKeyDown, kVkX, kEventAddress);
    EXPECT_TRUE(system.keyStateQueries.empty());
}

TEST_F(StopHotKeyTest, AltIsAskedOfTheKeyStateForEitherAltKey) {
    hook.Install(kMainWindow);
    PressAltX();
    EXPECT_EQ(system.keyStateQueries, std::vector<int>{kVkAlt});
}

TEST_F(StopHotKeyTest, AfterTheFirstMatchEveryStrokePassesOnUntilANewHook) {
    hook.Install(kMainWindow);
    EXPECT_EQ(PressAltX(), 1);
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_EQ(system.stopRequests.size(), 1u);

    hook.Remove();
    hook.Install(kMainWindow);
    EXPECT_EQ(PressAltX(), 1);
    EXPECT_EQ(system.stopRequests.size(), 2u);
}

TEST_F(StopHotKeyTest, StrokesPassOnOnceTheHookIsRemoved) {
    hook.Install(kMainWindow);
    hook.Remove();
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_TRUE(system.stopRequests.empty());
}

TEST_F(StopHotKeyTest, StrokesPassOnOnceTheMainWindowIsGone) {
    hook.Install(kMainWindow);
    hook.MainWindowGone();
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_TRUE(system.stopRequests.empty());
}

TEST_F(StopHotKeyTest, StrokesBeforeAnyInstallPassOn) {
    EXPECT_EQ(PressAltX(), kNextHookResult);
    EXPECT_TRUE(system.stopRequests.empty());
}

}  // namespace
}  // namespace kursomat::test
