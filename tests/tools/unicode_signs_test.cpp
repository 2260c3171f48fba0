/*
 * Checks two ways of telling how a file's bytes are encoded: counting the UTF-8 sequences in them,
 * and finding a byte order mark at their start. Both run over tables of named cases. The counting
 * cases set well-formed sequences against stray bytes and include Windows-1251 text, whose letters
 * can look like UTF-8 by chance.
 */
#include "kursomat_check/unicode_signs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "case_name.h"

namespace kursomat::test {
namespace {

using namespace std::string_view_literals;

using check::ByteOrderMark;
using check::ByteOrderMarkOf;
using check::CountUtf8;
using check::SizeOf;
using check::Utf8Count;

// The expected `first` when the bytes hold no well-formed sequence.
constexpr std::size_t kNone = std::string_view::npos;

struct CountCase {
    const char* name;
    std::string_view bytes;
    // Only sequences of two to four bytes count. ASCII is neither a sequence nor stray, so plain
    // ASCII gives 0 and 0 and does not look like UTF-8.
    std::size_t sequences;
    std::size_t strayBytes;
    // The byte offset of the first well-formed sequence, past stray bytes: in AfterAStrayByte two
    // stray bytes and a space put it at 3.
    std::size_t first;
    bool looksLikeUtf8;
};

class CountUtf8Test : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountUtf8Test, CountsTheWellFormedSequencesAndTheStrayBytes) {
    const CountCase& c = GetParam();
    const Utf8Count count = CountUtf8(c.bytes);
    EXPECT_EQ(count.sequences, c.sequences);
    EXPECT_EQ(count.strayBytes, c.strayBytes);
    EXPECT_EQ(count.first, c.first);
    EXPECT_EQ(count.LooksLikeUtf8(), c.looksLikeUtf8);
}

// In these cases the text looks like UTF-8 when its sequences outnumber its stray bytes: 2 to 1
// does, 2 to 2 does not. In Windows1251CapitalsInGuillemets the last two bytes, D2 BB, happen to
// form a sequence at 5, and the five before them outvote it. A broken sequence counts by its
// bytes, so a surrogate gives 3.
const CountCase kCountCases[] = {
    {"Empty", "", 0, 0, kNone, false},
    {"AsciiOnly", "<command type=\"move\" x=\"1\" y=\"2\" time=\"3\"/>", 0, 0, kNone, false},
    {"TwoBytes", "x=\"\xD0\x9F\"", 1, 0, 3, true},
    {"ThreeBytes", "\xE2\x80\x9D", 1, 0, 0, true},
    {"FourBytes", "ab\xF0\x9F\x96\xB1", 1, 0, 2, true},
    {"RussianInUtf8", "\xD0\x9F\xD0\xB0\xD0\xBA\xD0\xB5\xD1\x82 \xC2\xAB\xD0\x9E\xD0\x9A\xC2\xBB",
     9, 0, 0, true},
    {"AfterTheFirstWordOfAscii", "0123456789abcdef\xC3\xA9", 1, 0, 16, true},
    {"AcrossTwoWords", "0123456\xC3\xA9", 1, 0, 7, true},
    {"AfterAStrayByte", "\xE0\x80 \xC3\xA9 \xC3\xA9", 2, 2, 3, false},
    {"MoreSequencesThanStrayBytes", "\xC3\xA9\xC3\xA9\xFF", 2, 1, 0, true},
    // Windows-1251 text: a letter before a letter is no sequence.
    {"RussianInWindows1251", "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!", 0, 9, kNone, false},
    {"Windows1251CapitalsInGuillemets", "\xAB\xCF\xC0\xCA\xC5\xD2\xBB", 1, 5, 5, false},
    {"Windows1251CapitalBeforeYo", "\xC5\xB8", 1, 0, 0, true},
    {"ContinuationsAlone", "\x80\xBF\x9D", 0, 3, kNone, false},
    {"LeadBeforeAscii",
     "\xD0"
     "a",
     0, 1, kNone, false},
    {"CutAtTheEnd", "ab\xE2\x80", 0, 2, kNone, false},
    {"OverlongTwoBytes", "\xC0\xAF", 0, 2, kNone, false},
    {"OverlongThreeBytes", "\xE0\x9F\xBF", 0, 3, kNone, false},
    {"OverlongFourBytes", "\xF0\x8F\xBF\xBF", 0, 4, kNone, false},
    {"Surrogate", "\xED\xA0\x80", 0, 3, kNone, false},
    {"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", 0, 4, kNone, false},
    {"LeadAboveF4", "\xF5\x80\x80\x80", 0, 4, kNone, false},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", 1, 0, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, CountUtf8Test, ::testing::ValuesIn(kCountCases), CaseName());

struct MarkCase {
    const char* name;
    std::string_view bytes;
    ByteOrderMark mark;
    std::size_t size;
};

class ByteOrderMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(ByteOrderMarkTest, TellsTheMarkAtTheStartAndItsSize) {
    const ByteOrderMark mark = ByteOrderMarkOf(GetParam().bytes);
    EXPECT_EQ(mark, GetParam().mark);
    // The size is how many bytes the mark takes, 0 for None.
    EXPECT_EQ(SizeOf(mark), GetParam().size);
}

// The UTF-16 cases hold a zero byte and need the sv suffix: without it the view would end there.
// The literals are split before a 5 because a hex escape would take that digit in.
const MarkCase kMarkCases[] = {
    {"Empty", "", ByteOrderMark::None, 0},
    {"Ascii", "5\r\n60", ByteOrderMark::None, 0},
    {"Utf8",
     "\xEF\xBB\xBF"
     "5",
     ByteOrderMark::Utf8, 3},
    {"Utf8Alone", "\xEF\xBB\xBF", ByteOrderMark::Utf8, 3},
    {"Utf8Cut", "\xEF\xBB", ByteOrderMark::None, 0},
    {"Utf8NotAtTheStart", " \xEF\xBB\xBF", ByteOrderMark::None, 0},
    {"Utf16LittleEndian",
     "\xFF\xFE"
     "5\0"sv,
     ByteOrderMark::Utf16LittleEndian, 2},
    {"Utf16BigEndian",
     "\xFE\xFF\0"
     "5"sv,
     ByteOrderMark::Utf16BigEndian, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, ByteOrderMarkTest, ::testing::ValuesIn(kMarkCases), CaseName());

}  // namespace
}  // namespace kursomat::test
