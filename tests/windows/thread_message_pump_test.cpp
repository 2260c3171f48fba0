#include "windows/thread_message_pump.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <thread>

#include "case_name.h"
#include "fake_desktop.h"
#include "thread_queue.h"
#include "windows/performance_clock.h"
#include "windows/short_sleep.h"

namespace kursomat::windows {
namespace {

constexpr UINT kProbe = WM_APP + 7;
constexpr double kLongWait = 30.0;

// Each test runs on both paths: the waitable timer that Windows takes, and the short sleeps that
// Wine takes.
class ThreadMessagePumpTest : public ::testing::TestWithParam<WaitPath> {
protected:
    void SetUp() override { test::DiscardPendingMessages(); }
    void TearDown() override { test::DiscardPendingMessages(); }

    static bool ProbeWaiting() {
        MSG message{};
        return PeekMessageW(&message, nullptr, kProbe, kProbe, PM_NOREMOVE) != 0;
    }

    PerformanceClock clock_;
    ThreadMessagePump pump_{clock_, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(WaitPaths, ThreadMessagePumpTest,
                         ::testing::Values(WaitPath::WaitableTimer, WaitPath::PreciseShortSleep),
                         [](const ::testing::TestParamInfo<WaitPath>& path) -> std::string {
                             return path.param == WaitPath::WaitableTimer ? "WaitableTimer"
                                                                          : "PreciseShortSleep";
                         });

TEST_P(ThreadMessagePumpTest, TakesThePathItIsGiven) {
    EXPECT_EQ(pump_.Path(), GetParam());
}

// On the short-sleep path too, which falls back to it.
TEST_P(ThreadMessagePumpTest, SleepsOnAWaitableTimer) {
    EXPECT_TRUE(pump_.HasWaitableTimer());
}

// The timer path sleeps to the end at once. The short-sleep path sleeps the last 12 ms apart from
// the rest and reads the clock for the last 0.3 ms of those; the part between returns as if a
// message came, once. Sleeps shorter than each part, as long as it, a little longer and much
// longer all end past their end, within one call on the timer path and two on the other.
TEST_P(ThreadMessagePumpTest, SleepsWithoutMessagesEndPastTheirEnd) {
    const int calls = GetParam() == WaitPath::WaitableTimer ? 1 : 2;
    for (const double seconds :
         {0.0, 0.0002, 0.0003, 0.0004, 0.0005, 0.0007, 0.01, 0.012, 0.0135, 0.05}) {
        const double end = clock_.Seconds() + seconds;
        int sleeps = 1;
        while (pump_.SleepUntilMessageOr(end) && sleeps <= calls) ++sleeps;
        EXPECT_LE(sleeps, calls) << seconds << " s";
        EXPECT_GT(clock_.Seconds(), end) << seconds << " s";
    }
}

// A system timer made coarse after the probe: short sleeps seem to end 10 ms late. One sleep in
// time starts the run again, so that a busy machine's odd late sleep keeps the path.
TEST(ThreadMessagePumpFallback, ThreeLateShortSleepsInARowSendTheWaitsToTheTimer) {
    kursomat::test::FakeClock clock;
    ThreadMessagePump pump(clock, WaitPath::PreciseShortSleep);
    // With a step of 20 ms the wait's one short sleep is asked for 9.5 ms and seems to take 20;
    // with 1 ms for 9.5 ms and seems to take 1.
    const auto waitWithClockStep = [&](double step) {
        clock.stepPerReading = step;
        pump.SleepUntilMessageOr(clock.Seconds() + step + 0.01);
    };
    for (const double step : {0.02, 0.02, 0.001, 0.02, 0.02}) waitWithClockStep(step);
    EXPECT_EQ(pump.Path(), WaitPath::PreciseShortSleep);
    waitWithClockStep(0.02);
    EXPECT_EQ(pump.Path(), WaitPath::WaitableTimer);
}

// On the short-sleep path a wait's last 0.3 ms are read out on the clock, with no sleep: under
// Wine a short sleep ends about 0.1 ms late and the caller's look at the queue after it takes
// about 0.15 ms, so a sleep in them would end past the step. Before them the pump sleeps to them
// and returns as if a message came, for that look. Every step of a glide reads out what is left of
// that part: a wider one (0.5 ms) left a quarter of a millisecond of processor time to each.
struct ReadClockCase {
    const char* name;
    double left;  // of the wait, when the pump is called
    bool sleeps;
};

void PrintTo(const ReadClockCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadClockPartTest : public ::testing::TestWithParam<ReadClockCase> {};

TEST_P(ReadClockPartTest, SleepsOnlyBeforeTheLastPart) {
    const ReadClockCase& c = GetParam();
    kursomat::test::FakeClock clock;
    clock.stepPerReading = 1e-6;
    ThreadMessagePump pump(clock, WaitPath::PreciseShortSleep);
    const double end = clock.now + c.left;
    EXPECT_EQ(pump.SleepUntilMessageOr(end), c.sleeps);
    // A sleep returns before the end, for the look at the queue; the clock read ends past it.
    EXPECT_EQ(clock.now > end, !c.sleeps);
}

const ReadClockCase kReadClockCases[] = {
    {"TenthOfAMillisecondIsReadOut", 0.0001, false},
    {"JustUnderTheLastPartIsReadOut", 0.000295, false},
    {"JustOverTheLastPartSleeps", 0.000305, true},
    {"FourTenthsOfAMillisecondSleep", 0.0004, true},
    {"StepAfterItsSetSleeps", 0.0097, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadClockPartTest, ::testing::ValuesIn(kReadClockCases),
                         kursomat::test::CaseName());

TEST(ShortSleepTest, LastsAtLeastItsLength) {
    PerformanceClock clock;
    ShortSleep sleep(clock);
    const double start = clock.Seconds();
    sleep.For(0.001);
    EXPECT_GE(clock.Seconds(), start + 0.001);
}

TEST_P(ThreadMessagePumpTest, SleepEndsAtOnceForAMessageAlreadyWaiting) {
    const double end = clock_.Seconds() + kLongWait;
    PostThreadMessageW(GetCurrentThreadId(), kProbe, 0, 0);
    EXPECT_TRUE(pump_.SleepUntilMessageOr(end));
    EXPECT_LT(clock_.Seconds(), end);
    EXPECT_TRUE(ProbeWaiting()) << "the sleep must leave the message to the pump";
}

TEST_P(ThreadMessagePumpTest, SleepEndsWhenAMessageArrives) {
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

TEST_P(ThreadMessagePumpTest, SleepWithItsEndPassedReturns) {
    PostThreadMessageW(GetCurrentThreadId(), kProbe, 0, 0);
    EXPECT_FALSE(pump_.SleepUntilMessageOr(clock_.Seconds() - 1.0));
    EXPECT_TRUE(ProbeWaiting());
}

TEST_P(ThreadMessagePumpTest, PumpHandlesEveryPendingMessage) {
    for (int i = 0; i < 3; ++i) PostThreadMessageW(GetCurrentThreadId(), kProbe, 0, 0);
    pump_.PumpMessages();
    MSG message{};
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
}

// How the keyboard hook's calls reach the program: another thread sends and waits for the answer.
TEST_P(ThreadMessagePumpTest, PumpAnswersAMessageSentFromAnotherThread) {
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

TEST_P(ThreadMessagePumpTest, PumpLeavesAQuitForTheProgramsLoop) {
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
}  // namespace kursomat::windows
