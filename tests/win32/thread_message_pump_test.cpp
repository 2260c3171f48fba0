#include "platform/win32/thread_message_pump.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "platform/win32/performance_clock.h"
#include "platform/win32/short_sleep.h"
#include "thread_queue.h"

namespace kursomat::win32 {
namespace {

constexpr UINT kProbe = WM_APP + 7;
constexpr double kLongWait = 30.0;

class ThreadMessagePumpTest : public ::testing::Test {
protected:
    void SetUp() override { test::DiscardPendingMessages(); }
    void TearDown() override { test::DiscardPendingMessages(); }

    static bool ProbeWaiting() {
        MSG message{};
        return PeekMessageW(&message, nullptr, kProbe, kProbe, PM_NOREMOVE) != 0;
    }

    PerformanceClock clock_;
    ThreadMessagePump pump_{clock_};
};

TEST_F(ThreadMessagePumpTest, SleepsOnAWaitableTimer) {
    EXPECT_TRUE(pump_.HasWaitableTimer());
}

// Under Wine the last 12 ms are slept apart from the rest and the last 0.5 ms of those read from
// the clock; the part between returns as if a message came, once. Sleeps shorter than each part,
// as long as it, a little longer and much longer all end past their end within two calls.
TEST_F(ThreadMessagePumpTest, SleepsWithoutMessagesEndPastTheirEnd) {
    for (const double seconds : {0.0, 0.0003, 0.0005, 0.0007, 0.01, 0.012, 0.0135, 0.05}) {
        const double end = clock_.Seconds() + seconds;
        int sleeps = 1;
        while (pump_.SleepUntilMessageOr(end) && sleeps <= 2) ++sleeps;
        EXPECT_LE(sleeps, 2) << seconds << " s";
        EXPECT_GT(clock_.Seconds(), end) << seconds << " s";
    }
}

TEST(ShortSleepTest, LastsAtLeastItsLength) {
    PerformanceClock clock;
    ShortSleep sleep(clock);
    const double start = clock.Seconds();
    sleep.For(0.001);
    EXPECT_GE(clock.Seconds(), start + 0.001);
}

TEST_F(ThreadMessagePumpTest, SleepEndsAtOnceForAMessageAlreadyWaiting) {
    const double end = clock_.Seconds() + kLongWait;
    PostThreadMessageW(GetCurrentThreadId(), kProbe, 0, 0);
    EXPECT_TRUE(pump_.SleepUntilMessageOr(end));
    EXPECT_LT(clock_.Seconds(), end);
    EXPECT_TRUE(ProbeWaiting()) << "the sleep must leave the message to the pump";
}

TEST_F(ThreadMessagePumpTest, SleepEndsWhenAMessageArrives) {
    const DWORD thread = GetCurrentThreadId();
    const double end = clock_.Seconds() + kLongWait;
    std::thread poster([thread] {
        Sleep(50);
        PostThreadMessageW(thread, kProbe, 0, 0);
    });
    const bool woken = pump_.SleepUntilMessageOr(end);
    poster.join();
    EXPECT_TRUE(woken);
    EXPECT_LT(clock_.Seconds(), end);
    EXPECT_TRUE(ProbeWaiting());
}

TEST_F(ThreadMessagePumpTest, SleepWithItsEndPassedReturns) {
    PostThreadMessageW(GetCurrentThreadId(), kProbe, 0, 0);
    EXPECT_FALSE(pump_.SleepUntilMessageOr(clock_.Seconds() - 1.0));
    EXPECT_TRUE(ProbeWaiting());
}

TEST_F(ThreadMessagePumpTest, PumpHandlesEveryPendingMessage) {
    for (int i = 0; i < 3; ++i) PostThreadMessageW(GetCurrentThreadId(), kProbe, 0, 0);
    pump_.PumpMessages();
    MSG message{};
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
}

// How the keyboard hook's calls reach the program: another thread sends and waits for the answer.
TEST_F(ThreadMessagePumpTest, PumpAnswersAMessageSentFromAnotherThread) {
    const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    LRESULT answered = 0;
    std::thread sender([window, &answered] {
        DWORD_PTR result = 0;
        answered = SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    });
    // Until the message waits here, without handling it.
    MsgWaitForMultipleObjectsEx(0, nullptr, 5000, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
    pump_.PumpMessages();
    sender.join();
    DestroyWindow(window);
    EXPECT_NE(answered, 0) << "the sender waited in vain";
}

TEST_F(ThreadMessagePumpTest, PumpLeavesAQuitForTheProgramsLoop) {
    PostThreadMessageW(GetCurrentThreadId(), kProbe, 0, 0);
    PostQuitMessage(7);
    pump_.PumpMessages();
    EXPECT_EQ(test::TakeQuit(), WPARAM{7});
}

TEST(PerformanceClock, NeverFallsBackAndMovesOn) {
    PerformanceClock clock;
    double previous = clock.Seconds();
    const double first = previous;
    for (int i = 0; i < 100'000; ++i) {
        const double now = clock.Seconds();
        ASSERT_GE(now, previous);
        previous = now;
    }
    Sleep(20);
    EXPECT_GT(clock.Seconds(), first);
}

}  // namespace
}  // namespace kursomat::win32
