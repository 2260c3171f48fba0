// The repeat timer's interval for INI.txt's period: whole milliseconds, halves to even; a negative
// period leaves the timer disarmed; a positive one shorter than the system's timers take gets
// their shortest, one too long their longest, so that a run stays armed.

#include "run/repeat_period.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "case_name.h"

namespace kursomat::test {
namespace {

struct PeriodCase {
    const char* name;
    float seconds;
    std::uint32_t milliseconds;
};

class RepeatPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(RepeatPeriodTest, GivesTheTimersInterval) {
    EXPECT_EQ(RepeatIntervalMilliseconds(GetParam().seconds), GetParam().milliseconds);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, RepeatPeriodTest,
    ::testing::Values(PeriodCase{"FiveSeconds", 5.0f, 5000}, PeriodCase{"HalfASecond", 0.5f, 500},
                      PeriodCase{"HalfDownToEven", 0.0625f, 62},  // 62.5 ms
                      PeriodCase{"HalfUpToEven", 0.1875f, 188},   // 187.5 ms
                      // A little more than 12.5 ms in single precision; a float product is 12.5.
                      PeriodCase{"ProductInDoublePrecision", 0.0125f, 13},
                      PeriodCase{"AboveTheOldLimit", 65.536f, 65536},
                      PeriodCase{"RoundsToZero", 0.0001f, kShortestTimerPeriod},
                      PeriodCase{"UnderTheShortest", 0.005f, kShortestTimerPeriod},
                      PeriodCase{"JustUnderTheShortest", 0.009f, kShortestTimerPeriod},
                      PeriodCase{"TheShortest", 0.01f, 10}, PeriodCase{"Zero", 0.0f, 0},
                      PeriodCase{"Negative", -5.0f, 0},
                      PeriodCase{"NegativeRoundsToZero", -0.0001f, 0},
                      PeriodCase{"BeyondTheTimer", 3.0e6f, kLongestTimerPeriod},
                      PeriodCase{"FarNegative", -3.0e6f, 0}),
    CaseName());

}  // namespace
}  // namespace kursomat::test
