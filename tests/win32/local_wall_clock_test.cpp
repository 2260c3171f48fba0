#include "platform/win32/local_wall_clock.h"

#include <gtest/gtest.h>

namespace kursomat::win32 {
namespace {

// Seconds counted from 1 January 1601: today lies well inside this century.
TEST(LocalWallClock, CountsWholeSecondsFromItsFixedDay) {
    constexpr double kSecondsPerYear = 365.2425 * 86400.0;
    const double year =
        1601.0 + static_cast<double>(LocalWallClock().LocalSeconds()) / kSecondsPerYear;
    EXPECT_GT(year, 2020.0);
    EXPECT_LT(year, 2100.0);
}

}  // namespace
}  // namespace kursomat::win32
