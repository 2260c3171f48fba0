/*
 * Checks two functions of the reference reader against fixed examples: the decoding of pack bytes
 * into UTF-16 text, and the search for the text between two markers. Each decoding test compares a
 * short byte string with the text it must give. The search goes through one parameterized test,
 * fed from a table whose rows hold the input, the value expected and the positions of both
 * markers.
 */
#include "reference_reader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "case_name.h"
#include "text/code_page.h"

// The reference reader is what the program's reader is held to: its own rules are held here.
namespace kursomat::test {
namespace {

const SingleByteCodePage& kCodePage = SingleByteCodePage::Windows1251();

TEST(DecodePackBytesTest, RightDoubleQuoteByteBecomesAStraightQuote) {
    // The literal is split because a hex escape takes in every hex digit after it: \x94b would be
    // read as one escape.
    EXPECT_EQ(reference::DecodePackBytes("a\x94"
                                         "b\x94",
                                         kCodePage),
              u"a\"b\"");
}

TEST(DecodePackBytesTest, LeftDoubleQuoteByteIsLeftAlone) {
    EXPECT_EQ(reference::DecodePackBytes("\x93", kCodePage), u"\u201C");
}

TEST(DecodePackBytesTest, Utf8CurlyQuotesAreLeftAlone) {
    // The right quote's UTF-8 bytes E2 80 9D are three Cyrillic characters here, no quote.
    EXPECT_EQ(reference::DecodePackBytes("\xE2\x80\x9D\xE2\x80\x9C", kCodePage),
              u"\u0432\u0402\u045C\u0432\u0402\u045A");
}

TEST(DecodePackBytesTest, OtherBytesDecodeOnePerCharacter) {
    EXPECT_EQ(reference::DecodePackBytes("\xCA\xF3\xF0\xF1\xEE\xEC\xE0\xF2 \x01", kCodePage),
              u"Курсомат \u0001");
}

// The position expected for a marker that is not found.
constexpr std::size_t kNone = std::u16string_view::npos;

// One search and its answer. The positions are those of each marker's first code unit: in
// TypeOfACommand the opening marker is 15 units long, so the value fills 15 to 18 and close is 19.
// An empty value alone does not tell touching markers from a missing one; the positions do.
struct BetweenCase {
    const char* name;
    std::u16string_view text;
    std::u16string_view openMarker;
    std::u16string_view closeMarker;
    // May lie past the end: 39 in a text of 5 units finds nothing.
    std::size_t from;
    std::u16string_view expected;
    std::size_t open;
    std::size_t close;
};

class FindBetweenTest : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(FindBetweenTest, GivesTheTextAndBothPlaces) {
    const BetweenCase& c = GetParam();
    const reference::Between found =
        reference::FindBetween(c.text, c.openMarker, c.closeMarker, c.from);
    EXPECT_EQ(std::u16string(found.value), std::u16string(c.expected));
    EXPECT_EQ(found.open, c.open);
    EXPECT_EQ(found.close, c.close);
}

// In CloseOverlappingOpenIsNeverSeen the b at 1 belongs to the opening marker, so the b at 5
// closes. In UnitsSharingTheQuotesLowByte three characters have the quote's low byte, 22 hex: a
// compare of low bytes alone would stop at 4 instead of 7.
const BetweenCase kBetweenCases[] = {
    {"TypeOfACommand", u"<command type=\"move\" x=\"10\"", u"<command type=\"", u"\"", 0, u"move",
     0, 19},
    {"StartPastTheOnlyOpening", u"<command type=\"move\" x=\"10\"", u"<command type=\"", u"\"", 1,
     u"", kNone, kNone},
    {"NoClosingMarker", u"x=\"12", u"x=\"", u"\"", 0, u"", 0, kNone},
    {"TouchingMarkers", u"<pack id=\"\">", u"<pack id=\"", u"\">", 0, u"", 0, 10},
    {"MarkersAreCaseSensitive", u"<Command type=\"move\"", u"<command type=\"", u"\"", 0, u"",
     kNone, kNone},
    {"StartBeyondTheEnd", u"a=\"1\"", u"a=\"", u"\"", 39, u"", kNone, kNone},
    {"StartJustPastTheEnd", u"a=\"1\"", u"a=\"", u"\"", 5, u"", kNone, kNone},
    {"StartSkipsAnEarlierOpening", u"a=\"1\" a=\"2\"", u"a=\"", u"\"", 1, u"2", 6, 10},
    {"OpeningRightAtStart", u"a=\"1\" a=\"2\"", u"a=\"", u"\"", 6, u"2", 6, 10},
    {"CloseBeforeOpenIsNeverSeen", u"]x[y]", u"[", u"]", 0, u"y", 2, 4},
    {"CloseOverlappingOpenIsNeverSeen", u"ab c b", u"ab", u"b", 0, u" c ", 0, 5},
    {"FirstOfSeveralClosings", u"[a]b]", u"[", u"]", 0, u"a", 0, 2},
    {"EmptyText", u"", u"[", u"]", 0, u"", kNone, kNone},
    {"PositionsCountCodeUnits", u"Тип=\"да\"", u"Тип=\"", u"\"", 0, u"да", 0, 7},
    {"PartialMatchesBeforeTheMarker", u"<com <comm <command type=\"click\"", u"<command type=\"",
     u"\"", 0, u"click", 11, 31},
    {"UnitsSharingTheQuotesLowByte", u"a=\"1\u8022\uFF02\u0122\"", u"a=\"", u"\"", 0,
     u"1\u8022\uFF02\u0122", 0, 7},
    {"OpeningBeyondTheFirstBlocks", u"aaaaaaaaaaaaaaaaaaaax=\"7\"", u"x=\"", u"\"", 0, u"7", 20,
     24},
    {"OpeningStraddlesTwoBlocks", u"0123456x=\"1\"", u"x=\"", u"\"", 0, u"1", 7, 11},
    {"PartialOpeningsBeforeTheOpening", u"x=x=x=\"5\"", u"x=\"", u"\"", 0, u"5", 4, 8},
    {"FirstUnitOfTheOpeningEverywhere", u"xxxxxxxxxxxxxxxxxxxx=\"9\"", u"x=\"", u"\"", 0, u"9", 19,
     23},
    {"ClosingInTheLastUnitsOfALongText", u"a=\"0123456789abcdef\"", u"a=\"", u"\"", 0,
     u"0123456789abcdef", 0, 19},
    {"OpeningAsTheLastUnitsOfALongText", u"0123456789abcdefa=\"", u"a=\"", u"\"", 0, u"", 16,
     kNone},
};

INSTANTIATE_TEST_SUITE_P(Cases, FindBetweenTest, ::testing::ValuesIn(kBetweenCases), CaseName());

}  // namespace
}  // namespace kursomat::test
