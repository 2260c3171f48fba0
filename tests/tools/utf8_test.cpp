#include "kursomat_check/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

// UTF-8 handed over in pieces, as a buffer's flushes cut it, and what the console gets in all.
struct PiecesCase {
    const char* name;
    std::vector<std::string> pieces;
    std::u16string utf16;
};

void PrintTo(const PiecesCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class Utf8DecoderTest : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(Utf8DecoderTest, JoinsWhatThePiecesCut) {
    Utf8Decoder decoder;
    std::u16string decoded;
    for (const std::string& piece : GetParam().pieces) decoded += decoder.Decode(piece);
    decoded += decoder.Finish();
    EXPECT_EQ(decoded, GetParam().utf16);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, Utf8DecoderTest,
    ::testing::Values(
        PiecesCase{"Whole", {"\xd0\x9d\xd0\xb5 x"}, u"\u041d\u0435 x"},
        PiecesCase{"LetterCutAfterItsLead", {"\xd0", "\x9d\xd0\xb5"}, u"\u041d\u0435"},
        PiecesCase{"EuroCutTwice", {"a\xe2", "\x82", "\xac"}, u"a\u20ac"},
        PiecesCase{"PairCutInThree", {"\xf0\x9f", "\x96", "\xb1!"}, u"\U0001F5B1!"},
        PiecesCase{"EmptyPieceBetween", {"\xd0", "", "\x96"}, u"\u0416"},
        PiecesCase{"CutAtTheEnd", {"ok\xe2\x82"}, u"ok\ufffd"},
        PiecesCase{"BrokenInTheMiddle", {"\xe2\x82", "A"}, u"\ufffdA"},
        PiecesCase{"LoneContinuation", {"\x80z"}, u"\ufffdz"},
        PiecesCase{"OverlongLead", {"\xc0\xaf"}, u"\ufffd\ufffd"},
        PiecesCase{"SurrogateEncoded", {"\xed\xa0", "\x80"}, u"\ufffd\ufffd\ufffd"},
        PiecesCase{"BeyondUnicode", {"\xf4\x90\x80\x80"}, u"\ufffd\ufffd\ufffd\ufffd"}),
    [](const ::testing::TestParamInfo<PiecesCase>& param) {
        return std::string(param.param.name);
    });

TEST(Utf8DecoderTest, GivesACutLetterWithThePieceThatCompletesIt) {
    Utf8Decoder decoder;
    EXPECT_EQ(decoder.Decode("a\xd0"), u"a");
    EXPECT_EQ(decoder.Decode("\x96"
                             "b"),
              u"\u0416b");
    EXPECT_EQ(decoder.Finish(), u"");
}

}  // namespace
}  // namespace kursomat::check
