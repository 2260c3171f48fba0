// The pump with and without the high-resolution timer. Without it, as on Windows before 10
// version 1803, it sleeps on a plain waitable timer and a play holds a 1 ms system timer
// (timeBeginPeriod), given back when the play ends. Wine's timer keeps whole milliseconds
// whatever is asked, so this shows the calls are made, not what they change.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>
// After <windows.h>, which it needs.
#include <mmsystem.h>

#include <functional>
#include <string>
#include <vector>

#include "case_name.h"
#include "fake_system_procedures.h"
#include "playback/finer_system_timer.h"
#include "playback/pumping_wait.h"
#include "windows/performance_clock.h"
#include "windows/thread_message_pump.h"

namespace kursomat::windows {
namespace {

using ::testing::ElementsAreArray;
using PeriodFunction = UINT(WINAPI*)(UINT);

// What the system was asked, and each step of the glide, in order.
std::vector<std::string> entries;
PeriodFunction systemBeginPeriod = nullptr;
PeriodFunction systemEndPeriod = nullptr;

std::string PeriodEntry(const char* call, UINT period, MMRESULT result) {
    return call + std::string(" ") + std::to_string(period) +
           (result == TIMERR_NOERROR ? "" : " refused");
}

// The system's own, which the recording functions call on.
PeriodFunction SystemPeriodFunction(const char* name) {
    return reinterpret_cast<PeriodFunction>(
        reinterpret_cast<void (*)()>(FindSystemProcedure(SystemLibrary::Winmm, name)));
}

MMRESULT WINAPI RecordBeginPeriod(UINT period) {
    const MMRESULT result = systemBeginPeriod(period);
    entries.push_back(PeriodEntry("timeBeginPeriod", period, result));
    return result;
}

MMRESULT WINAPI RecordEndPeriod(UINT period) {
    const MMRESULT result = systemEndPeriod(period);
    entries.push_back(PeriodEntry("timeEndPeriod", period, result));
    return result;
}

struct TimerCase {
    const char* name;
    HighResolutionTimer highResolution;
    bool highResolutionTaken;
    std::vector<std::string> entries;
};

class FinerSystemTimerTest : public ::testing::TestWithParam<TimerCase> {};

// A glide of three 10 ms steps on the pump's waitable timer path, inside the play's request.
TEST_P(FinerSystemTimerTest, PlayHoldsAFinerSystemTimerOnlyWithoutTheHighResolutionOne) {
    const TimerCase& c = GetParam();
    systemBeginPeriod = SystemPeriodFunction("timeBeginPeriod");
    systemEndPeriod = SystemPeriodFunction("timeEndPeriod");
    ASSERT_NE(systemBeginPeriod, nullptr)
        << "winmm.dll of the system folder has no timeBeginPeriod";
    ASSERT_NE(systemEndPeriod, nullptr) << "winmm.dll of the system folder has no timeEndPeriod";
    test::FakeExports() = {
        {SystemLibrary::Winmm, "timeBeginPeriod", test::AsProcedure(&RecordBeginPeriod)},
        {SystemLibrary::Winmm, "timeEndPeriod", test::AsProcedure(&RecordEndPeriod)}};
    entries.clear();
    PerformanceClock clock;
    ThreadMessagePump pump(clock, WaitPath::WaitableTimer, c.highResolution,
                           &test::FindInFakeSystem);
    test::FakeExports().clear();
    ASSERT_TRUE(pump.HasWaitableTimer());
    EXPECT_EQ(pump.HasHighResolutionTimer(), c.highResolutionTaken);

    {
        const FinerSystemTimer finerTimer(pump);
        PumpingWaits waits(clock, pump);
        waits.StartGlide();
        for (int step = 0; step < 3; ++step) {
            waits.Wait(WaitKind::Step, kStepMilliseconds, [] { return false; });
            entries.emplace_back("step");
        }
    }

    EXPECT_THAT(entries, ElementsAreArray(c.entries));
}

INSTANTIATE_TEST_SUITE_P(Systems, FinerSystemTimerTest,
                         ::testing::Values(TimerCase{"HighResolutionTimer",
                                                     HighResolutionTimer::WhereOffered,
                                                     true,
                                                     {"step", "step", "step"}},
                                           TimerCase{"BeforeWindows10Version1803",
                                                     HighResolutionTimer::Hidden,
                                                     false,
                                                     {"timeBeginPeriod 1", "step", "step", "step",
                                                      "timeEndPeriod 1"}}),
                         kursomat::test::CaseName());

}  // namespace
}  // namespace kursomat::windows
