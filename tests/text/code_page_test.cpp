#include "text/code_page.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "odd_code_page.h"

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
    EXPECT_EQ(Windows1251With({{'a', u'z'}}).Decode(std::string(40, 'a')),
              std::u16string(40, u'z'));
}

// Only where no byte but 0x00-0x7F is an ASCII character, and each of those is its own, can
// data.xml's reader search the bytes for its ASCII markers.
struct AsciiApartCase {
    const char* name;
    SingleByteCodePage codePage;
    bool keepsAsciiApart;
};

class KeepsAsciiApartTest : public ::testing::TestWithParam<AsciiApartCase> {};

TEST_P(KeepsAsciiApartTest, TellsWhetherAsciiStandsInTheBytes) {
    EXPECT_EQ(GetParam().codePage.KeepsAsciiApart(), GetParam().keepsAsciiApart);
}

const AsciiApartCase kAsciiApartCases[] = {
    {"Windows1251", kCyrillic, true},
    {"MoreBytesWithTheRightQuote", Windows1251With({{0x93, u'\u201D'}, {0xFF, u'\u201D'}}), true},
    {"UpperByteToTheFirstCharacterPastAscii", Windows1251With({{0x98, u'\u0080'}}), true},
    {"AsciiByteToAnotherAsciiCharacter", Windows1251With({{'Q', u'"'}}), false},
    {"AsciiByteToAnUpperCharacter", Windows1251With({{'a', u'\u0430'}}), false},
    {"LastAsciiByteChanged", Windows1251With({{0x7F, u'\u0080'}}), false},
    {"NulChanged", Windows1251With({{0x00, u'\u0080'}}), false},
    {"UpperByteToAnAsciiCharacter", Windows1251With({{0xC0, u'<'}}), false},
    {"LastUpperByteToTheLastAsciiCharacter", Windows1251With({{0xFF, u'\u007F'}}), false},
    {"FirstUpperByteToNul", Windows1251With({{0x80, u'\0'}}), false},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeepsAsciiApartTest, ::testing::ValuesIn(kAsciiApartCases),
                         CaseName());

}  // namespace
}  // namespace kursomat::test
