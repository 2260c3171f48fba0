/*
 * Checks that single-byte decoding gives one UTF-16 unit for a byte, taken from the page's table,
 * whether or not a long run of plain ASCII surrounds it. The tests share one Windows-1251 page and
 * use inputs longer than sixteen bytes, so that both whole blocks and the remainder are decoded.
 * One test builds a page of its own, to show that the table decides for ASCII bytes too.
 */
#include "script/code_page.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace kursomat::test {
namespace {

const SingleByteCodePage& kCyrillic = SingleByteCodePage::Windows1251();

// ASCII runs are widened sixteen bytes at a time: one byte of the upper half at each place of
// such a run, and past it, must still go through the table.
struct UpperByteCase {
    const char* name;
    char byte;
    char16_t character;
};

class DecodeAroundAsciiRunsTest : public ::testing::TestWithParam<UpperByteCase> {};

TEST_P(DecodeAroundAsciiRunsTest, DecodesTheByteAtEveryPlace) {
    const UpperByteCase& c = GetParam();
    // Forty bytes are two blocks of sixteen and a tail of eight, so the byte takes each position
    // within a block and within the tail.
    for (std::size_t place = 0; place < 40; ++place) {
        std::string bytes(40, 'a');
        bytes[place] = c.byte;
        std::u16string expected(40, u'a');
        expected[place] = c.character;
        EXPECT_EQ(kCyrillic.Decode(bytes), expected) << "at " << place;
    }
}

const UpperByteCase kUpperBytes[] = {
    {"FirstOfTheUpperHalf", '\x80', u'\u0402'},
    {"CyrillicA", '\xC0', u'\u0410'},
    {"LastOfTheUpperHalf", '\xFF', u'\u044F'},
};

INSTANTIATE_TEST_SUITE_P(Cases, DecodeAroundAsciiRunsTest, ::testing::ValuesIn(kUpperBytes),
                         CaseName());

TEST(DecodeTest, DeleteIsTheLastAsciiByte) {
    EXPECT_EQ(kCyrillic.Decode(std::string(20, '\x7F')), std::u16string(20, u'\u007F'));
}

TEST(DecodeTest, ATableThatChangesAsciiIsFollowedEverywhere) {
    // Starts as a copy of the Windows-1251 table, so that the changed 'a' is the sole difference a
    // result can come from.
    SingleByteCodePage::Table table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = kCyrillic.CharOf(static_cast<unsigned char>(byte));
    table['a'] = u'z';
    EXPECT_EQ(SingleByteCodePage(table).Decode(std::string(40, 'a')), std::u16string(40, u'z'));
}

TEST(DecodeTest, AnAsciiCharacterReplacedIsReplacedEverywhere) {
    EXPECT_EQ(kCyrillic.DecodeReplacing(std::string(40, 'a'), u'a', u'b'),
              std::u16string(40, u'b'));
}

}  // namespace
}  // namespace kursomat::test
