/*
 * Checks that RoundToInt32 takes a double to the nearest integer, sends ties to the even neighbour
 * and gives nullopt when the result does not fit in 32 bits. A single parameterized test runs over
 * the table of values.
 */
#include "text/rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "case_name.h"

namespace kursomat::test {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// nullopt in `expected` stands for the overflow failure.
struct RoundCase {
    const char* name;
    double value;
    std::optional<std::int32_t> expected;
};

class RoundToInt32Test : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt32Test, RoundsHalfToEvenWithin32Bits) {
    // Two optionals are equal when both are empty or both hold the same number, so an overflow row
    // fails on any number returned.
    EXPECT_EQ(RoundToInt32(GetParam().value), GetParam().expected);
}

// The range applies to the rounded result: 2147483647.4 becomes 2147483647 and fits, while
// 2147483647.5 ties to the even 2147483648 and does not. In JustBelowAHalf, adding 0.5 and cutting
// off the fraction would give 1, because the sum itself rounds up to 1.0.
const RoundCase kRoundCases[] = {
    {"HalfGoesToEvenZero", 0.5, 0},
    {"HalfGoesUpToEvenTwo", 1.5, 2},
    {"HalfGoesDownToEvenTwo", 2.5, 2},
    {"HalfGoesUpToEvenFour", 3.5, 4},
    {"NegativeHalfGoesToZero", -0.5, 0},
    {"NegativeHalfGoesToMinusTwo", -1.5, -2},
    {"NegativeHalfGoesUpToMinusTwo", -2.5, -2},
    {"JustBelowAHalf", 0.49999999999999994, 0},
    {"BelowAHalf", 2.4, 2},
    {"AboveAHalf", 2.6, 3},
    {"NegativeAboveAHalf", -2.6, -3},
    {"Whole", -7.0, -7},
    {"LargestBelowHalf", 2147483647.4, 2147483647},
    {"LargestPlusAHalfOverflows", 2147483647.5, std::nullopt},
    {"SmallestMinusAHalf", -2147483648.5, std::numeric_limits<std::int32_t>::min()},
    {"SmallestMinusMoreThanAHalfOverflows", -2147483648.6, std::nullopt},
    {"BelowTheSmallestByAWholeAndAHalfOverflows", -2147483649.5, std::nullopt},
    {"HugeOverflows", 1e300, std::nullopt},
    {"InfinityOverflows", kInfinity, std::nullopt},
    {"MinusInfinityOverflows", -kInfinity, std::nullopt},
    {"NotANumberOverflows", kNotANumber, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, RoundToInt32Test, ::testing::ValuesIn(kRoundCases), CaseName());

}  // namespace
}  // namespace kursomat::test
