#include "windows/hidden_main_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fake_main_window_events.h"
#include "import_swap.h"
#include "shell/tray_notification.h"
#include "thread_queue.h"
#include "windows/low_level_keyboard_hook.h"
#include "windows/window_timer.h"

namespace kursomat::windows {
namespace {

class HiddenMainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(window_.Hwnd(), nullptr); }
    // Destroyed here, so that its WM_QUIT does not reach the next test.
    void TearDown() override {
        window_.Destroy();
        test::DiscardPendingMessages();
    }

    test::FakeMainWindowEvents events_;
    HiddenMainWindow window_{GetModuleHandleW(nullptr), events_};
};

TEST_F(HiddenMainWindowTest, IsNeverShown) {
    EXPECT_FALSE(IsWindowVisible(window_.Hwnd()));
    window_.Hide();
    EXPECT_FALSE(IsWindowVisible(window_.Hwnd()));
    EXPECT_EQ(GetParent(window_.Hwnd()), nullptr) << "a top-level window hears broadcasts";
}

TEST_F(HiddenMainWindowTest, TrayCallbackHandsOnItsMouseMessage) {
    // The shell's callback message is WM_MOUSEMOVE, the icon's id in wParam and the mouse message
    // in lParam.
    for (const UINT mouseMessage :
         {UINT{WM_MOUSEMOVE}, UINT{WM_LBUTTONDBLCLK}, UINT{WM_RBUTTONUP}}) {
        SendMessageW(window_.Hwnd(), WM_MOUSEMOVE, reinterpret_cast<WPARAM>(window_.Hwnd()),
                     static_cast<LPARAM>(mouseMessage));
    }
    EXPECT_EQ(events_.trayNotifications,
              (std::vector<std::uint32_t>{WM_MOUSEMOVE, WM_LBUTTONDBLCLK, WM_RBUTTONUP}));
}

TEST_F(HiddenMainWindowTest, ShellAndHotKeyMessagesReachTheirHandlers) {
    SendMessageW(window_.Hwnd(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_EQ(events_.taskbarsCreated, 1);

    // A run number beyond 32 bits, so that a request cut to a narrower type shows.
    constexpr std::uint64_t kRun = 0x1'0000'0003;
    EXPECT_TRUE(LowLevelKeyboardHook(window_.Hwnd()).PostStopRequest(kRun));
    EXPECT_TRUE(events_.stopRequests.empty()) << "the request is posted, not sent";
    EXPECT_TRUE(test::DispatchUntil([&] { return !events_.stopRequests.empty(); }));
    EXPECT_EQ(events_.stopRequests, std::vector<std::uint64_t>{kRun});

    SendMessageW(window_.Hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(events_.closeRequests, 1);
    EXPECT_TRUE(IsWindow(window_.Hwnd())) << "closing is the program's decision";
}

// The system asks first, then tells: only the end that happens reaches the program.
TEST_F(HiddenMainWindowTest, OnlyASessionThatEndsIsHandedOn) {
    EXPECT_NE(SendMessageW(window_.Hwnd(), WM_QUERYENDSESSION, 0, 0), 0)
        << "the window kept the session from ending";
    SendMessageW(window_.Hwnd(), WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(events_.sessionEndings, 0) << "the end of the session was cancelled";

    SendMessageW(window_.Hwnd(), WM_ENDSESSION, TRUE, static_cast<LPARAM>(ENDSESSION_LOGOFF));
    EXPECT_EQ(events_.sessionEndings, 1);
    EXPECT_EQ(events_.closeRequests, 0);
}

// Restart Manager closes the program while the session goes on: a Close, which deletes the icon.
// Its flag with a log-off's is still the session's end.
TEST_F(HiddenMainWindowTest, RestartManagersCloseIsACloseOnlyWithoutALogOff) {
    SendMessageW(window_.Hwnd(), WM_ENDSESSION, TRUE, static_cast<LPARAM>(ENDSESSION_CLOSEAPP));
    EXPECT_EQ(events_.closeRequests, 1);
    EXPECT_EQ(events_.sessionEndings, 0);

    SendMessageW(window_.Hwnd(), WM_ENDSESSION, TRUE,
                 static_cast<LPARAM>(ENDSESSION_CLOSEAPP | ENDSESSION_LOGOFF));
    EXPECT_EQ(events_.closeRequests, 1);
    EXPECT_EQ(events_.sessionEndings, 1);

    SendMessageW(window_.Hwnd(), WM_ENDSESSION, FALSE, static_cast<LPARAM>(ENDSESSION_CLOSEAPP));
    EXPECT_EQ(events_.closeRequests, 1) << "the close was cancelled";
}

// Every call of ChangeWindowMessageFilterEx while a test swaps it in; the system's own is called
// on.
struct FilterChange {
    HWND window;
    UINT message;
    DWORD action;
    BOOL result;
    friend bool operator==(const FilterChange&, const FilterChange&) = default;
};
using FilterFunction = BOOL(WINAPI*)(HWND, UINT, DWORD, PCHANGEFILTERSTRUCT);
std::vector<FilterChange> filterChanges;
FilterFunction systemFilter = nullptr;

BOOL WINAPI RecordFilterChange(HWND window, UINT message, DWORD action,
                               PCHANGEFILTERSTRUCT details) {
    const BOOL result = systemFilter(window, message, action, details);
    filterChanges.push_back({window, message, action, result});
    return result;
}

// An elevated program's filter keeps Explorer's broadcast out. Wine only records the call, so
// this shows that it is made and succeeds; what it lets through cannot be seen here.
TEST(HiddenMainWindowFilterTest, LetsTaskbarCreatedThroughTheMessageFilter) {
    const test::ImportSwap swap("user32.dll", "ChangeWindowMessageFilterEx",
                                reinterpret_cast<void*>(&RecordFilterChange));
    ASSERT_NE(swap.Original(), nullptr) << "the program does not import the call";
    systemFilter = reinterpret_cast<FilterFunction>(swap.Original());
    filterChanges.clear();
    test::FakeMainWindowEvents events;
    HiddenMainWindow window(GetModuleHandleW(nullptr), events);
    ASSERT_NE(window.Hwnd(), nullptr);

    EXPECT_EQ(filterChanges,
              (std::vector<FilterChange>{
                  {window.Hwnd(), RegisterWindowMessageW(L"TaskbarCreated"), MSGFLT_ALLOW, TRUE}}));
    window.Destroy();
    test::DiscardPendingMessages();
}

TEST_F(HiddenMainWindowTest, TimersTickUntilDisarmed) {
    constexpr UINT_PTR kId = 5;
    WindowTimer timer(window_.Hwnd(), kId);
    ASSERT_TRUE(timer.SetInterval(10));
    ASSERT_TRUE(test::DispatchUntil([&] { return events_.timers.size() >= 2; }));
    EXPECT_EQ(events_.timers[0], kId);

    EXPECT_TRUE(timer.SetInterval(0));
    test::DiscardPendingMessages();
    events_.timers.clear();
    test::DispatchUntil([] { return false; }, 0.2);
    EXPECT_TRUE(events_.timers.empty());
    EXPECT_TRUE(timer.SetInterval(0)) << "disarming a disarmed timer still succeeds";
}

TEST_F(HiddenMainWindowTest, DestroyRemovesTheWindowAndEndsTheMessageLoop) {
    const HWND hwnd = window_.Hwnd();
    window_.Destroy();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(static_cast<std::uint64_t>(window_.Handle()), 0u);
    EXPECT_EQ(test::TakeQuit(), WPARAM{0});
}

}  // namespace
}  // namespace kursomat::windows
