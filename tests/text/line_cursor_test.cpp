/*
 * Runs SplitLines over a table of texts and compares the pieces with the expected lines. Only CR
 * directly followed by LF cuts; a text with n such pairs gives n + 1 lines, except that the empty
 * text gives none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "text/line_cursor.h"

namespace kursomat::test {
namespace {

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

// In "aaaaaaa\r\nb" the CR is unit 7 and the LF unit 8, so a search by blocks of eight sees them
// in different blocks. In "\r\r\n\n" only the middle pair cuts, leaving "\r" and "\n".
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
