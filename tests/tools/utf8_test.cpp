/*
 * Checks the conversion of UTF-16 text to UTF-8 bytes over a table of named cases, from one to
 * four bytes a code point. Surrogates without their other half become the replacement character
 * instead of stopping the conversion.
 */
#include "kursomat_check/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kursomat::check {
namespace {

struct Utf8Case {
    const char* name;
    std::u16string utf16;
    std::string utf8;
};

// Lets GoogleTest show a case by its name; it is found because it stands in the case's own
// namespace.
void PrintTo(const Utf8Case& testCase, std::ostream* out) {
    *out << testCase.name;
}

class Utf8FromUtf16Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8FromUtf16Test, EncodesEachCodePoint) {
    EXPECT_EQ(Utf8FromUtf16(GetParam().utf16), GetParam().utf8);
}

// The pair D83D DDB1 joins into U+1F5B1, four bytes; a lone half gives EF BF BD, and the text
// after it is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8FromUtf16Test,
    ::testing::Values(Utf8Case{"Empty", u"", ""}, Utf8Case{"Ascii", u"x=\"1\"", "x=\"1\""},
                      Utf8Case{"TwoBytes", u"\u00e9\u0416", "\xc3\xa9\xd0\x96"},
                      Utf8Case{"ThreeBytes", u"\u20ac\uffff", "\xe2\x82\xac\xef\xbf\xbf"},
                      Utf8Case{"SurrogatePair", u"a\U0001F5B1b",
                               "a\xf0\x9f\x96\xb1"
                               "b"},
                      Utf8Case{"LoneHighAtEnd", u"a\xd83d", "a\xef\xbf\xbd"},
                      Utf8Case{"LoneHighBeforeText", u"\xd83dz", "\xef\xbf\xbdz"},
                      Utf8Case{"LoneLow", u"\xdd71", "\xef\xbf\xbd"},
                      Utf8Case{"NulKept", std::u16string(1, u'\0'), std::string(1, '\0')}),
    [](const ::testing::TestParamInfo<Utf8Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kursomat::check
