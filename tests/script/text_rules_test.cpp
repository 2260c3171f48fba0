/*
 * Checks the two text searches that parsing rests on. ExtractBetween finds an opening marker from
 * a start position, then the first closing marker after it, and gives the text between them with
 * both positions. SplitLines cuts a text at CR LF pairs. Both tables include texts that put a
 * match at, across or after the edge of an eight-unit block, where a block-wise search could go
 * wrong.
 */
#include "text/text_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "case_name.h"

namespace kursomat::test {
namespace {

struct ExtractCase {
    const char* name;
    std::u16string_view text;
    std::u16string_view openMarker;
    std::u16string_view closeMarker;
    // Counted from 1, in UTF-16 code units, as are the two positions below.
    std::int32_t start;
    std::u16string_view expected;
    // Where the opening marker begins, or 0 if there is none. It stays set when only the closing
    // marker is missing.
    std::int32_t openPos;
    // Where the closing marker begins, or 0 if either marker is missing.
    std::int32_t closePos;
};

class ExtractBetweenTest : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractBetweenTest, GivesTheTextAndBothPositions) {
    const ExtractCase& c = GetParam();
    // Stale values show whether both out-parameters are written on every call.
    std::int32_t closePos = -7;
    std::int32_t openPos = -7;
    // The closing position is passed before the opening one, the reverse of the order in the case;
    // swapping these two int arguments would still compile.
    const std::u16string_view result =
        ExtractBetween(c.text, c.openMarker, c.closeMarker, c.start, closePos, openPos);
    EXPECT_EQ(std::u16string(result), std::u16string(c.expected));
    EXPECT_EQ(openPos, c.openPos);
    EXPECT_EQ(closePos, c.closePos);
}

// In TypeOfACommand the opening marker fills units 1 to 15 and "move" 16 to 19, so the close is at
// 20. The close is sought after the whole opening: in "ab c b" the b at 2 belongs to the marker,
// and the one at 6 is taken. A start of 2 passes over an opening at 1 and finds the next at 7.
// U+8022 and U+0122 end in the quote's byte 22, so units must be compared in full.
const ExtractCase kExtractCases[] = {
    {"TypeOfACommand", u"<command type=\"move\" x=\"10\"", u"<command type=\"", u"\"", 1, u"move",
     1, 20},
    {"StartPastTheOnlyOpening", u"<command type=\"move\" x=\"10\"", u"<command type=\"", u"\"", 2,
     u"", 0, 0},
    {"NoClosingMarker", u"x=\"12", u"x=\"", u"\"", 1, u"", 1, 0},
    {"TouchingMarkers", u"<pack id=\"\">", u"<pack id=\"", u"\">", 1, u"", 1, 11},
    {"MarkersAreCaseSensitive", u"<Command type=\"move\"", u"<command type=\"", u"\"", 1, u"", 0,
     0},
    {"StartBeyondTheEnd", u"a=\"1\"", u"a=\"", u"\"", 40, u"", 0, 0},
    {"StartJustPastTheEnd", u"a=\"1\"", u"a=\"", u"\"", 6, u"", 0, 0},
    {"StartSkipsAnEarlierOpening", u"a=\"1\" a=\"2\"", u"a=\"", u"\"", 2, u"2", 7, 11},
    {"OpeningRightAtStart", u"a=\"1\" a=\"2\"", u"a=\"", u"\"", 7, u"2", 7, 11},
    {"CloseBeforeOpenIsNeverSeen", u"]x[y]", u"[", u"]", 1, u"y", 3, 5},
    {"CloseOverlappingOpenIsNeverSeen", u"ab c b", u"ab", u"b", 1, u" c ", 1, 6},
    {"FirstOfSeveralClosings", u"[a]b]", u"[", u"]", 1, u"a", 1, 3},
    {"EmptyText", u"", u"[", u"]", 1, u"", 0, 0},
    {"PositionsCountCodeUnits", u"Тип=\"да\"", u"Тип=\"", u"\"", 1, u"да", 1, 8},
    {"PartialMatchesBeforeTheMarker", u"<com <comm <command type=\"click\"", u"<command type=\"",
     u"\"", 1, u"click", 12, 32},
    {"UnitsSharingTheQuotesLowByte", u"a=\"1\u8022\uFF02\u0122\"", u"a=\"", u"\"", 1,
     u"1\u8022\uFF02\u0122", 1, 8},
    // The searches test eight code units at a time: markers that straddle, end or fill such
    // blocks.
    {"OpeningBeyondTheFirstBlocks", u"aaaaaaaaaaaaaaaaaaaax=\"7\"", u"x=\"", u"\"", 1, u"7", 21,
     25},
    {"OpeningStraddlesTwoBlocks", u"0123456x=\"1\"", u"x=\"", u"\"", 1, u"1", 8, 12},
    {"PartialOpeningsBeforeTheOpening", u"x=x=x=\"5\"", u"x=\"", u"\"", 1, u"5", 5, 9},
    {"FirstUnitOfTheOpeningEverywhere", u"xxxxxxxxxxxxxxxxxxxx=\"9\"", u"x=\"", u"\"", 1, u"9", 20,
     24},
    {"ClosingInTheLastUnitsOfALongText", u"a=\"0123456789abcdef\"", u"a=\"", u"\"", 1,
     u"0123456789abcdef", 1, 20},
    {"OpeningAsTheLastUnitsOfALongText", u"0123456789abcdefa=\"", u"a=\"", u"\"", 1, u"", 17, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ExtractBetweenTest, ::testing::ValuesIn(kExtractCases), CaseName());

struct SplitCase {
    const char* name;
    std::u16string_view text;
    std::vector<std::u16string> expected;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, CutsAtEveryCrLf) {
    const SplitCase& c = GetParam();
    std::vector<std::u16string> lines;
    for (const std::u16string_view line : SplitLines(c.text)) lines.emplace_back(line);
    EXPECT_EQ(lines, c.expected);
}

// A text with n separators gives n + 1 lines, some perhaps empty, but an empty text gives none. In
// CR CR LF LF the middle pair is the separator and the outer two units stay in their lines. Seven
// letters put a CR in the eighth unit, the last of a block, so its LF has to be looked for in the
// next block. A CR that ends the text has no unit after it and is kept.
const SplitCase kSplitCases[] = {
    {"EmptyTextHasNoLines", u"", {}},
    {"NoSeparator", u"a", {u"a"}},
    {"TwoLines", u"a\r\nb", {u"a", u"b"}},
    {"LoneLfStaysInside", u"a\nb", {u"a\nb"}},
    {"LoneCrStaysInside", u"a\rb", {u"a\rb"}},
    {"LfCrIsNoSeparator", u"a\n\rb", {u"a\n\rb"}},
    {"TrailingCrLfGivesAnEmptyLastLine", u"a\r\n", {u"a", u""}},
    {"SeparatorAloneGivesTwoEmptyLines", u"\r\n", {u"", u""}},
    {"EmptyLineBetween", u"a\r\n\r\nb", {u"a", u"", u"b"}},
    {"StrayCrAndLfAroundASeparator", u"\r\r\n\n", {u"\r", u"\n"}},
    {"CrLfAcrossABlockBoundary", u"aaaaaaa\r\nb", {u"aaaaaaa", u"b"}},
    {"LoneCrEndingABlock", u"aaaaaaa\rbbbbbbbb\r\nc", {u"aaaaaaa\rbbbbbbbb", u"c"}},
    {"CrLfInTheLastUnitsOfALongLine", u"0123456789ab\r\n", {u"0123456789ab", u""}},
    {"LoneCrAtTheEndOfALongLine", u"0123456789abcdef\r", {u"0123456789abcdef\r"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SplitLinesTest, ::testing::ValuesIn(kSplitCases), CaseName());

}  // namespace
}  // namespace kursomat::test
