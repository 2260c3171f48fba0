// The real hook on its own thread, with the real hot key's logic and the real main window; a
// window of the test's own stands in front, so what it receives shows whether a stroke was
// swallowed or passed on.

#include "windows/low_level_keyboard_hook.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "fake_main_window_events.h"
#include "shell/stop_hot_key.h"
#include "thread_queue.h"
#include "windows/hidden_main_window.h"
#include "windows/scoped_handles.h"
#include "windows/window_proc_thunk.h"

namespace kursomat::windows {
namespace {

constexpr WORD kKeyX = 'X';
constexpr WORD kOtherKey = 'C';
// Typed after every test's strokes: once its key-up reaches the window in front, so has every
// stroke before it, and any stop request the hook posted meanwhile waits in the test thread's
// queue.
constexpr WORD kLastKey = 'Z';

constexpr std::uint64_t kRun = 7;
constexpr std::uint64_t kNextRun = 8;

struct Stroke {
    WORD key;
    bool up;
};
constexpr Stroke Down(WORD key) {
    return {key, false};
}
constexpr Stroke Up(WORD key) {
    return {key, true};
}

const std::vector<Stroke> kAltX = {Down(VK_MENU), Down(kKeyX), Up(kKeyX), Up(VK_MENU)};

void Type(const std::vector<Stroke>& strokes) {
    for (const Stroke& stroke : strokes) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = stroke.key;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(stroke.key, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = stroke.up ? KEYEVENTF_KEYUP : 0;
        SendInput(1, &input, sizeof(INPUT));
    }
}

// A visible window that takes the focus and records the key messages that reach it, as the
// application in front would see them. The WM_SYS forms count as the plain ones: Wine picks the
// form from an Alt state that may lag behind injected keys. It lives on a thread of its own, so
// the test thread's queue holds no window that keeps asking to be painted, and it serves a whole
// suite: without a window manager, Wine takes two seconds to get rid of a window once activated.
class FrontWindow {
public:
    FrontWindow() {
        std::promise<void> made;
        std::future<void> madeFuture = made.get_future();
        thread_ = std::thread([this, &made] { Run(made); });
        madeFuture.wait();
    }
    ~FrontWindow() {
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }
    FrontWindow(const FrontWindow&) = delete;
    FrontWindow& operator=(const FrontWindow&) = delete;

    // Asked again while another window still comes to the front.
    bool TakeFocus() const {
        return test::DispatchUntil([&] {
            if (GetForegroundWindow() == window_) return true;
            SetForegroundWindow(window_);
            return false;
        });
    }
    void ForgetKeys() {
        const std::lock_guard<std::mutex> lock(mutex_);
        downs_.clear();
        ups_.clear();
    }
    std::ptrdiff_t KeyDowns(WORD key) const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return std::count(downs_.begin(), downs_.end(), key);
    }
    std::ptrdiff_t KeyUps(WORD key) const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return std::count(ups_.begin(), ups_.end(), key);
    }

    LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
                Record(downs_, wParam);
                // Not handed on: Alt would enter the window's menu mode.
                return 0;
            case WM_KEYUP:
            case WM_SYSKEYUP:
                Record(ups_, wParam);
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

private:
    static constexpr wchar_t kClassName[] = L"KursomatTestFrontWindow";

    void Run(std::promise<void>& made) {
        MSG message{};
        // The queue exists before the destructor may post WM_QUIT to it.
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
        threadId_ = GetCurrentThreadId();
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = &WindowProcThunk<FrontWindow>;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        RegisterClassExW(&windowClass);  // fails harmlessly when an earlier suite registered it
        window_ = CreateWindowExW(0, kClassName, L"front", WS_POPUP | WS_VISIBLE, 40, 40, 120, 120,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
        made.set_value();
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        DestroyWindow(window_);
    }
    void Record(std::vector<WORD>& keys, WPARAM key) {
        const std::lock_guard<std::mutex> lock(mutex_);
        keys.push_back(static_cast<WORD>(key));
    }

    mutable std::mutex mutex_;
    std::vector<WORD> downs_;
    std::vector<WORD> ups_;
    DWORD threadId_ = 0;
    HWND window_ = nullptr;
    std::thread thread_;
};

// Notes the thread each event comes on and passes every event on.
class ThreadNotingHandler final : public KeyEventHandler {
public:
    explicit ThreadNotingHandler(KeyboardHookSystem& system) : system_(system) {}
    std::intptr_t OnKeyEvent(int code, std::uintptr_t message, std::uint32_t,
                             std::intptr_t details) override {
        threadId.store(GetCurrentThreadId());
        return system_.CallNextHook(code, message, details);
    }
    void OnHotKey() override {}

    std::atomic<DWORD> threadId{0};

private:
    KeyboardHookSystem& system_;
};

class LowLevelKeyboardHookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { front_ = std::make_unique<FrontWindow>(); }
    static void TearDownTestSuite() { front_.reset(); }
    void SetUp() override {
        ASSERT_NE(main_.Hwnd(), nullptr);
        front_->ForgetKeys();
        ASSERT_TRUE(front_->TakeFocus());
    }
    void TearDown() override {
        hotKey_.Remove();
        // A test that failed half-way may have left a modifier down for the next one. Only
        // modifiers: no test counts their key-ups, which may still be on their way.
        Type({Up(VK_MENU), Up(VK_CONTROL), Up(VK_SHIFT)});
        main_.Destroy();
        test::DiscardPendingMessages();
    }

    // Types `strokes`, then kLastKey; once kLastKey's key-up has reached the window in front,
    // dispatches what is left in the test thread's queue, the stop requests among it.
    ::testing::AssertionResult TypeAndSettle(std::vector<Stroke> strokes) {
        const std::ptrdiff_t lastKeysBefore = front_->KeyUps(kLastKey);
        strokes.push_back(Down(kLastKey));
        strokes.push_back(Up(kLastKey));
        Type(strokes);
        if (!test::DispatchUntil([&] { return front_->KeyUps(kLastKey) > lastKeysBefore; })) {
            return ::testing::AssertionFailure() << "the typed strokes never reached the window";
        }
        while (test::DispatchOnce()) {
        }
        return ::testing::AssertionSuccess();
    }

    // Asked on a thread without windows, as the hook's thread asks.
    bool AltDownOnAnotherThread() {
        bool down = false;
        std::thread([&] { down = system_.IsKeyDown(VK_MENU); }).join();
        return down;
    }

    // One for the suite; see FrontWindow.
    inline static std::unique_ptr<FrontWindow> front_;
    test::FakeMainWindowEvents events_;
    HiddenMainWindow main_{GetModuleHandleW(nullptr), events_};
    LowLevelKeyboardHook system_{main_.Hwnd()};
    StopHotKey hotKey_{system_};
};

TEST_F(LowLevelKeyboardHookTest, AltXPostsOneStopRequest) {
    ASSERT_TRUE(hotKey_.Install(kRun));
    ASSERT_TRUE(TypeAndSettle(kAltX));

    EXPECT_EQ(events_.stopRequests, std::vector<std::uint64_t>{kRun});
    EXPECT_TRUE(hotKey_.StopRaised(kRun));
    EXPECT_EQ(front_->KeyDowns(kKeyX), 0) << "the X key-down reached the window in front";
    EXPECT_EQ(front_->KeyUps(kKeyX), 1) << "the X key-up passes on";
    EXPECT_EQ(front_->KeyDowns(VK_MENU), 1) << "the Alt key-down passes on";
}

TEST_F(LowLevelKeyboardHookTest, AnAutoRepeatedXPassesOn) {
    ASSERT_TRUE(hotKey_.Install(kRun));
    ASSERT_TRUE(TypeAndSettle({Down(VK_MENU), Down(kKeyX), Down(kKeyX), Up(kKeyX), Up(VK_MENU)}));

    EXPECT_EQ(events_.stopRequests, std::vector<std::uint64_t>{kRun});
    EXPECT_EQ(front_->KeyDowns(kKeyX), 1) << "only the first X key-down is swallowed";
}

TEST_F(LowLevelKeyboardHookTest, RemovedHookPassesAltXOn) {
    ASSERT_TRUE(hotKey_.Install(kRun));
    hotKey_.Remove();
    ASSERT_TRUE(TypeAndSettle(kAltX));

    EXPECT_TRUE(events_.stopRequests.empty());
    EXPECT_FALSE(hotKey_.StopRaised(kRun));
    EXPECT_EQ(front_->KeyDowns(kKeyX), 1);
}

TEST_F(LowLevelKeyboardHookTest, InstallRightAfterRemoveSwallowsAltXForTheNewRun) {
    ASSERT_TRUE(hotKey_.Install(kRun));
    ASSERT_TRUE(TypeAndSettle(kAltX));
    hotKey_.Remove();
    ASSERT_TRUE(hotKey_.Install(kNextRun));
    ASSERT_TRUE(TypeAndSettle(kAltX));

    EXPECT_EQ(events_.stopRequests, (std::vector<std::uint64_t>{kRun, kNextRun}));
    EXPECT_TRUE(hotKey_.StopRaised(kNextRun));
    EXPECT_EQ(front_->KeyDowns(kKeyX), 0);
}

TEST_F(LowLevelKeyboardHookTest, ASecondHookIsRefusedWhileOneIsIn) {
    LowLevelKeyboardHook otherSystem(main_.Hwnd());
    StopHotKey otherHotKey(otherSystem);
    ASSERT_TRUE(hotKey_.Install(kRun));
    EXPECT_FALSE(otherHotKey.Install(kNextRun));
    ASSERT_TRUE(TypeAndSettle(kAltX));
    EXPECT_EQ(events_.stopRequests, std::vector<std::uint64_t>{kRun});

    hotKey_.Remove();
    EXPECT_TRUE(otherHotKey.Install(kNextRun)) << "the first hook's removal makes room";
    ASSERT_TRUE(TypeAndSettle(kAltX));
    EXPECT_EQ(events_.stopRequests, (std::vector<std::uint64_t>{kRun, kNextRun}));
    otherHotKey.Remove();
}

TEST_F(LowLevelKeyboardHookTest, EventsComeOnAThreadOfTheHooksOwnThatEndsWithRemove) {
    ThreadNotingHandler handler(system_);
    ASSERT_TRUE(system_.InstallHook(handler));
    ASSERT_TRUE(TypeAndSettle({}));
    const DWORD hookThreadId = handler.threadId.load();
    ASSERT_NE(hookThreadId, DWORD{0}) << "the hook heard nothing";
    EXPECT_NE(hookThreadId, GetCurrentThreadId());
    const UniqueKernelHandle hookThread(OpenThread(SYNCHRONIZE, FALSE, hookThreadId));
    ASSERT_TRUE(hookThread);
    EXPECT_EQ(WaitForSingleObject(hookThread.get(), 0), DWORD{WAIT_TIMEOUT});

    system_.RemoveHook();
    EXPECT_EQ(WaitForSingleObject(hookThread.get(), 0), DWORD{WAIT_OBJECT_0})
        << "the hook's thread outlived RemoveHook";
}

TEST_F(LowLevelKeyboardHookTest, TheHooksThreadRunsAtTimeCriticalPriority) {
    ThreadNotingHandler handler(system_);
    ASSERT_TRUE(system_.InstallHook(handler));
    ASSERT_TRUE(TypeAndSettle({}));
    const UniqueKernelHandle hookThread(
        OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, handler.threadId.load()));
    ASSERT_TRUE(hookThread);

    EXPECT_EQ(GetThreadPriority(hookThread.get()), THREAD_PRIORITY_TIME_CRITICAL);
    system_.RemoveHook();
}

// ---- the system hot key beside the hook ---------------------------------------------------------

// Whether Alt+X is free for a hot key: the system refuses a second registration of it.
bool AltXFree() {
    constexpr int kProbeId = 0x7000;
    if (RegisterHotKey(nullptr, kProbeId, MOD_ALT | MOD_NOREPEAT, kKeyX) == FALSE) return false;
    UnregisterHotKey(nullptr, kProbeId);
    return true;
}

// The hook's thread without its hook: the way Alt+X comes in when the hook hears nothing (an
// elevated window in front, a hook the system removed).
TEST_F(LowLevelKeyboardHookTest, TheHotKeyAloneDeliversTheStopAndIsGoneOnceItMatched) {
    LowLevelKeyboardHook hotKeyAlone(main_.Hwnd(), HotKeyAloneForTests{});
    StopHotKey hotKey(hotKeyAlone);
    ASSERT_TRUE(hotKey.Install(kRun));
    EXPECT_FALSE(AltXFree()) << "the hot key was not registered";

    ASSERT_TRUE(TypeAndSettle(kAltX));
    ASSERT_TRUE(test::DispatchUntil([&] { return !events_.stopRequests.empty(); }));
    EXPECT_EQ(events_.stopRequests, std::vector<std::uint64_t>{kRun});
    EXPECT_TRUE(hotKey.StopRaised(kRun));
    EXPECT_EQ(front_->KeyDowns(kKeyX), 0) << "the hot key's stroke reached the window in front";
    EXPECT_TRUE(test::DispatchUntil(AltXFree)) << "the hot key outlived its match";

    ASSERT_TRUE(TypeAndSettle(kAltX));
    EXPECT_EQ(events_.stopRequests.size(), 1u);
    EXPECT_EQ(front_->KeyDowns(kKeyX), 1);
    hotKey.Remove();
}

TEST_F(LowLevelKeyboardHookTest, TheHotKeyIsGoneAfterStop) {
    LowLevelKeyboardHook hotKeyAlone(main_.Hwnd(), HotKeyAloneForTests{});
    StopHotKey hotKey(hotKeyAlone);
    ASSERT_TRUE(hotKey.Install(kRun));
    hotKey.Remove();

    EXPECT_TRUE(AltXFree());
    ASSERT_TRUE(TypeAndSettle(kAltX));
    EXPECT_TRUE(events_.stopRequests.empty());
    EXPECT_EQ(front_->KeyDowns(kKeyX), 1);
}

// The hook swallows the X, so the hot key never hears it; once the run is stopping, a second X
// with Alt still held reaches the window in front, neither swallowed nor taken by the hot key.
TEST_F(LowLevelKeyboardHookTest, BothWaysArmedGiveOneStopAndThenLetXThrough) {
    ASSERT_TRUE(hotKey_.Install(kRun));
    EXPECT_FALSE(AltXFree()) << "the hot key was not registered beside the hook";

    ASSERT_TRUE(TypeAndSettle({Down(VK_MENU), Down(kKeyX), Up(kKeyX)}));
    ASSERT_TRUE(test::DispatchUntil(AltXFree)) << "the hot key outlived the hook's match";
    ASSERT_TRUE(TypeAndSettle({Down(kKeyX), Up(kKeyX), Up(VK_MENU)}));

    EXPECT_EQ(events_.stopRequests, std::vector<std::uint64_t>{kRun});
    EXPECT_EQ(front_->KeyDowns(kKeyX), 1);
}

// Another program holds Alt+X: the hook alone stops the run, and the other program keeps its key.
TEST_F(LowLevelKeyboardHookTest, ARefusedHotKeyLeavesTheHookAlone) {
    constexpr int kOtherProgramsId = 0x7001;
    ASSERT_NE(RegisterHotKey(nullptr, kOtherProgramsId, MOD_ALT | MOD_NOREPEAT, kKeyX), FALSE);
    ASSERT_TRUE(hotKey_.Install(kRun));

    ASSERT_TRUE(TypeAndSettle(kAltX));
    hotKey_.Remove();
    EXPECT_EQ(events_.stopRequests, std::vector<std::uint64_t>{kRun});
    EXPECT_FALSE(AltXFree()) << "the other program's hot key was taken away";
    UnregisterHotKey(nullptr, kOtherProgramsId);
}

// The hook's thread has no window, so only the desktop-wide state can tell it that Alt is down.
TEST_F(LowLevelKeyboardHookTest, IsKeyDownSeesAltOnAThreadWithoutWindows) {
    ASSERT_TRUE(TypeAndSettle({Down(VK_MENU)}));
    EXPECT_TRUE(AltDownOnAnotherThread());
    ASSERT_TRUE(TypeAndSettle({Up(VK_MENU)}));
    EXPECT_FALSE(AltDownOnAnotherThread());
}

// Pressed and released since the last ask: the system says so in the state's low bit, and Alt is
// not down. An X typed now is passed on (XAfterAltWasReleased below).
TEST_F(LowLevelKeyboardHookTest, AltPressedAndReleasedSinceTheLastAskIsNotDown) {
    ASSERT_FALSE(AltDownOnAnotherThread());
    ASSERT_TRUE(TypeAndSettle({Down(VK_MENU), Up(VK_MENU)}));
    EXPECT_FALSE(AltDownOnAnotherThread());
}

// Strokes that are not Alt+X: every one of them reaches the window in front, and nothing stops.
struct OtherStrokes {
    const char* name;
    std::vector<Stroke> strokes;
};

void PrintTo(const OtherStrokes& strokes, std::ostream* out) {
    *out << strokes.name;
}

class OtherStrokesTest : public LowLevelKeyboardHookTest,
                         public ::testing::WithParamInterface<OtherStrokes> {};

TEST_P(OtherStrokesTest, PassOnAndRequestNoStop) {
    ASSERT_TRUE(hotKey_.Install(kRun));
    const std::vector<Stroke>& strokes = GetParam().strokes;
    ASSERT_TRUE(TypeAndSettle(strokes));

    EXPECT_TRUE(events_.stopRequests.empty());
    EXPECT_FALSE(hotKey_.StopRaised(kRun));
    for (const WORD key : {kKeyX, kOtherKey}) {
        const std::ptrdiff_t typed = std::count_if(
            strokes.begin(), strokes.end(), [&](const Stroke& s) { return s.key == key && !s.up; });
        EXPECT_EQ(front_->KeyDowns(key), typed) << "key 0x" << std::hex << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    XWithoutAlt, OtherStrokesTest,
    ::testing::Values(
        OtherStrokes{"XAlone", {Down(kKeyX), Up(kKeyX)}},
        OtherStrokes{"ControlX", {Down(VK_CONTROL), Down(kKeyX), Up(kKeyX), Up(VK_CONTROL)}},
        OtherStrokes{"ShiftX", {Down(VK_SHIFT), Down(kKeyX), Up(kKeyX), Up(VK_SHIFT)}},
        OtherStrokes{"XAfterAltWasReleased", {Down(VK_MENU), Up(VK_MENU), Down(kKeyX), Up(kKeyX)}},
        OtherStrokes{"AltWithAnotherKey",
                     {Down(VK_MENU), Down(kOtherKey), Up(kOtherKey), Up(VK_MENU)}}),
    [](const ::testing::TestParamInfo<OtherStrokes>& param) {
        return std::string(param.param.name);
    });

}  // namespace
}  // namespace kursomat::windows
