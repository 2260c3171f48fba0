/*
 * Types keystrokes into the system with SendInput and checks which of them the real low-level hook
 * turns into a stop request. The hook hands each stroke to the StopHotKey, which posts to the
 * hidden main window, and that window's events are counted in RecordingEvents. Windows calls such
 * a hook on the thread that installed it, so the tests must dispatch messages before they look at
 * the count.
 */
#include "platform/win32/low_level_keyboard_hook.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>

#include "platform/win32/hidden_main_window.h"
#include "recording_events.h"
#include "shell/stop_hot_key.h"
#include "thread_queue.h"

namespace kursomat::win32 {
namespace {

struct Stroke {
    WORD key;
    bool up;
};

void Type(std::initializer_list<Stroke> strokes) {
    for (const Stroke& stroke : strokes) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = stroke.key;
        input.ki.dwFlags = stroke.up ? KEYEVENTF_KEYUP : 0;
        SendInput(1, &input, sizeof(INPUT));
    }
}

// The real hook, its callback routed to the hot key's logic, as the program wires them.
class LowLevelKeyboardHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The route has to stand before the hook is installed, or the first strokes would find no
        // hot key.
        LowLevelKeyboardHook::RouteTo(&hotKey_);
        hotKey_.Install(main_.Handle());
        ASSERT_NE(hotKey_.Hook(), HookHandle{0});
    }
    void TearDown() override {
        // The hook goes before its route, so no stroke arrives while nothing is there to take it.
        hotKey_.Remove();
        LowLevelKeyboardHook::RouteTo(nullptr);
        main_.Unload();
        test::DiscardPendingMessages();
    }

    // Dispatches until the typed strokes have all passed the hook.
    void SettleKeyboard() {
        test::DispatchUntil([] { return (GetAsyncKeyState('X') & 0x8000) == 0; });
        // This condition is never met, so messages are dispatched for the whole 0.3 s and a late
        // second request would still be counted.
        test::DispatchUntil([] { return false; }, 0.3);
    }

    test::RecordingEvents events_;
    HiddenMainWindow main_{GetModuleHandleW(nullptr), events_};
    LowLevelKeyboardHook system_;
    // Declared last because it uses system_, which must outlive it.
    StopHotKey hotKey_{system_};
};

TEST_F(LowLevelKeyboardHookTest, AltXPostsOneStopRequest) {
    Type({{VK_MENU, false}, {'X', false}, {'X', true}, {VK_MENU, true}});
    EXPECT_TRUE(test::DispatchUntil([&] { return events_.stopRequests > 0; }));
    // Waiting for the first request alone would miss a second one, such as one posted for the
    // release of X.
    SettleKeyboard();
    EXPECT_EQ(events_.stopRequests, 1);
}

// Both a bare X and Ctrl+X are typed, as neither holds Alt.
TEST_F(LowLevelKeyboardHookTest, XWithoutAltPassesOn) {
    Type({{'X', false},
          {'X', true},
          {VK_CONTROL, false},
          {'X', false},
          {'X', true},
          {VK_CONTROL, true}});
    SettleKeyboard();
    EXPECT_EQ(events_.stopRequests, 0);
}

}  // namespace
}  // namespace kursomat::win32
