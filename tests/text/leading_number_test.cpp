/*
 * Checks LeadingNumber and RoundedLeadingNumber by tables of texts and results, each row a test of
 * its own. Three tables run through one suite: plain decimals, exponents, and the &H and &O forms;
 * a second suite covers rounding to 32 bits. Together they fix the rules that blanks, tabs and
 * line feeds are skipped even between digits, that reading stops at the first character that
 * cannot continue the number, and that a text without a number gives 0.
 */
#include "text/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "case_name.h"

namespace kursomat::test {
namespace {

// Expected where a number is too large for a double: the result is an infinity with the number's
// sign, not a failure.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct NumberCase {
    const char* name;
    // Owns its characters, because some rows are built by concatenation and a view would be left
    // pointing at a destroyed temporary.
    std::u16string text;
    double expected;
};

class LeadingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsTheLeadingNumber) {
    const NumberCase& c = GetParam();
    // Compares exactly, with no tolerance, so a result one step away from the nearest double
    // fails.
    EXPECT_EQ(LeadingNumber(c.text), c.expected);
}

// 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one,
// 9007199254740992. Carriage return and no-break space are not among the skipped blanks, so "1\r2"
// is 1.
const NumberCase kLeadingNumber[] = {
    {"Integer", u"42", 42},
    {"BlanksBetweenDigits", u" 2 45 7", 2457},
    {"TabAndLineFeedAround", u"\t12\n", 12},
    {"TabAndLineFeedBetweenDigits", u"\n1\t2\n3", 123},
    {"BlanksInEveryPart", u" - 1 . 5 E 1", -15},
    {"CarriageReturnEndsTheNumber", u"1\r2", 1},
    {"NoBreakSpaceEndsTheNumber", u"1\u00A02", 1},
    {"WordsAfterTheNumber", u"24 and 57", 24},
    {"UnitAfterTheNumber", u"12px", 12},
    {"CommaIsNoDecimalSeparator", u"1,5", 1},
    {"SecondPointEndsTheNumber", u"1.2.3", 1.2},
    {"Negative", u"-3.5", -3.5},
    {"ExplicitPlus", u"+7", 7},
    {"NoDigitBeforeThePoint", u".5", 0.5},
    {"NoDigitAfterThePoint", u"5.", 5},
    {"NearestDouble", u"0.1", 0.1},
    {"ManyLeadingZeros", u"0000000000000000000000000000000000000000000000000000000000000012", 12},
    {"EmptyText", u"", 0},
    {"Letters", u"abc", 0},
    {"SignAlone", u"-", 0},
    {"PointAlone", u".", 0},
    {"CommaAlone", u",", 0},
    {"SignThenPointAlone", u"-.", 0},
    {"TwoSigns", u"+-5", 0},
    {"OnlyBlanks", u" \t\n", 0},
    // Plain digits are read without from_chars: the edges of that shortcut.
    {"FifteenDigits", u"999999999999999", 999999999999999.0},
    {"SixteenDigitsRoundToTheNearestDouble", u"9007199254740993", 9007199254740992.0},
    {"DigitsThenBlankThenDigits", u"12 3", 123},
    {"DigitsThenPoint", u"12.5", 12.5},
    {"DigitsThenExponent", u"12e1", 120},
    {"DigitsThenQuote", u"12\"", 12},
    {"NegativeDigitsThenUnit", u"-12px", -12},
};

// An exponent counts only when digits follow it, so "5E+" is 5. A 1 with 400 zeros is beyond a
// double by itself, but with E-390 it is 1e10: the range may be judged only after digits and
// exponent are combined.
const NumberCase kExponents[] = {
    {"Exponent", u"1.5E3", 1500},
    {"LowerCaseExponent", u"1.5e3", 1500},
    {"NegativeExponent", u"25E-2", 0.25},
    {"PlusExponent", u"2e+2", 200},
    {"ExponentAfterBarePoint", u"5.E1", 50},
    {"ExponentLetterWithoutDigits", u"5E", 5},
    {"ExponentSignWithoutDigits", u"5E+", 5},
    {"ExponentLetterBeforeAWord", u"5Ex", 5},
    {"ExponentLetterDIsNoExponent", u"1D2", 1},
    {"HugeDigitsScaledDown", u"1" + std::u16string(400, u'0') + u"E-390", 1e10},
    {"BeyondADouble", u"1E400", kInfinity},
    {"BeyondADoubleNegative", u"-1E400", -kInfinity},
    {"BeyondADoubleByDigits", u"1" + std::u16string(400, u'0'), kInfinity},
    {"BelowTheSmallestDouble", u"1E-400", 0},
    {"BelowTheSmallestDoubleByDigits", u"0." + std::u16string(400, u'0') + u"1", 0},
};

// A value that fits in 16 bits is read as signed 16-bit, and a larger one that fits in 32 as
// signed 32-bit: &H8000 is 32768 - 65536 = -32768, while &H10000 stays 65536. The value decides,
// not the count of digits, so &H0000FFFF is -1 too. Past 32 bits the number stays positive.
const NumberCase kRadixForms[] = {
    {"HexAllOnesIs16BitMinusOne", u"&HFFFF", -1},
    {"HexLargest16Bit", u"&H7FFF", 32767},
    {"HexSmallest16Bit", u"&H8000", -32768},
    {"HexJustBeyond16Bits", u"&H10000", 65536},
    {"HexAllOnesIs32BitMinusOne", u"&HFFFFFFFF", -1},
    {"HexLargest32Bit", u"&H7FFFFFFF", 2147483647},
    {"HexSmallest32Bit", u"&H80000000", -2147483648.0},
    {"HexLeadingZerosStill16Bit", u"&H0000FFFF", -1},
    {"LowerCaseHex", u"&h1f", 31},
    {"Octal", u"&O17", 15},
    {"LowerCaseOctal", u"&o777", 511},
    {"OctalAllOnesIs16BitMinusOne", u"&O177777", -1},
    {"OctalStopsAtEight", u"&O78", 7},
    {"HexStopsAtANonDigit", u"&H1G", 1},
    {"BlanksInsideARadixForm", u"& H F F", 255},
    {"HexWithoutDigits", u"&H", 0},
    {"OctalWithoutDigits", u"&O8", 0},
    {"UnknownRadixLetter", u"&X1", 0},
    {"HexBeyond32BitsKeepsItsMagnitude", u"&H100000000", 4294967296.0},
    {"HexFarBeyond32Bits", u"&HFFFFFFFFFF", 1099511627775.0},
};

// Needs signbit, since -0.0 == 0.0 holds and an equality check would pass with either sign.
TEST(LeadingNumberSignTest, MinusZeroKeepsItsSign) {
    EXPECT_TRUE(std::signbit(LeadingNumber(u"-0")));
    EXPECT_FALSE(std::signbit(LeadingNumber(u"+0")));
}

// RoundToInt32(LeadingNumber(text)), with nullopt for a value that does not fit in 32 bits.
struct RoundedCase {
    const char* name;
    std::u16string text;
    std::optional<std::int32_t> expected;
};

class RoundedLeadingNumberTest : public ::testing::TestWithParam<RoundedCase> {};

TEST_P(RoundedLeadingNumberTest, RoundsTheLeadingNumber) {
    EXPECT_EQ(RoundedLeadingNumber(GetParam().text), GetParam().expected);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The smallest value is written as
// -2147483647 - 1 because the literal 2147483648 does not fit in a 32-bit int before the minus is
// applied.
const RoundedCase kRoundedCases[] = {
    {"Plain", u"1200", 1200},
    {"Negative", u"-340", -340},
    {"Largest", u"2147483647", 2147483647},
    {"JustBeyondTheLargest", u"2147483648", std::nullopt},
    {"Smallest", u"-2147483648", -2147483647 - 1},
    {"JustBeyondTheSmallest", u"-2147483649", std::nullopt},
    {"FifteenDigits", u"999999999999999", std::nullopt},
    {"MinusZero", u"-0", 0},
    {"Empty", u"", 0},
    {"NoNumber", u"abc", 0},
    {"UnitAfterTheDigits", u"300ms", 300},
    {"HalfToEven", u"2.5", 2},
    {"HalfToEvenUp", u"3.5", 4},
    {"BlanksBetweenDigits", u" 2 45 7", 2457},
    {"HexForm", u"&HFFFF", -1},
    {"ExponentBeyond32Bits", u"1E10", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, RoundedLeadingNumberTest, ::testing::ValuesIn(kRoundedCases),
                         CaseName());

// The three tables share one suite, so each instantiation needs a prefix of its own.
INSTANTIATE_TEST_SUITE_P(LeadingNumber, LeadingNumberTest, ::testing::ValuesIn(kLeadingNumber),
                         CaseName());
INSTANTIATE_TEST_SUITE_P(Exponents, LeadingNumberTest, ::testing::ValuesIn(kExponents), CaseName());
INSTANTIATE_TEST_SUITE_P(RadixForms, LeadingNumberTest, ::testing::ValuesIn(kRadixForms),
                         CaseName());

}  // namespace
}  // namespace kursomat::test
