/*
 * Checks the bytes LayOutIconData produces for a tray icon record in four forms: 4-byte or 8-byte
 * handles, each with a single-byte or a UTF-16 tip. Tests fill an IconData, lay it out and read
 * fields back at offsets written out by hand, so the expected places do not come from the code
 * under test. The tip tests cut out the tip field alone and compare it whole: the text, a NUL,
 * then spaces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_bytes.h"
#include "shell/tray_icon.h"

namespace kursomat {
namespace {

using testing::BytesOf;
using testing::ReadLittleEndian;

// Holds for the form {4, false} only and equals szTip in the SingleByte32 row; the tip helpers
// below lay out that form.
constexpr std::size_t kTipOffset32 = 24;
constexpr std::size_t kSingleByteTipBytes = 64;

// Where each field of the first-version record must sit, by form.
struct FormLayout {
    const char* name;
    RecordForm form;
    std::size_t size;
    std::size_t hWnd;
    std::size_t uID;
    std::size_t uFlags;
    std::size_t uCallbackMessage;
    std::size_t hIcon;
    std::size_t szTip;
    std::uint64_t hWndValue;  // the handles below, cut to the form's handle width
    std::uint64_t hIconValue;
};

// No byte value occurs twice across the two handles, so a wrong offset, order or width shows in
// the value read back.
constexpr std::uint64_t kWideWindow = 0x0A0B0C0D11223344;
constexpr std::uint64_t kWideIcon = 0x0102030455667788;

// Handles sit at multiples of their own width. With 8 bytes, hWnd moves from 4 to 8, and hIcon
// starts at 32 although uCallbackMessage ends at 28, which leaves padding at 4 to 7 and 28 to 31.
// The size is the tip's offset plus 64 characters: 24 + 64 = 88, 40 + 128 = 168, 40 + 64 = 104 and
// 24 + 128 = 152.
const FormLayout kLayouts[] = {
    {"SingleByte32", {4, false}, 88, 4, 8, 12, 16, 20, 24, 0x11223344, 0x55667788},
    {"Unicode64", {8, true}, 168, 8, 16, 20, 24, 32, 40, kWideWindow, kWideIcon},
    {"SingleByte64", {8, false}, 104, 8, 16, 20, 24, 32, 40, kWideWindow, kWideIcon},
    {"Unicode32", {4, true}, 152, 4, 8, 12, 16, 20, 24, 0x11223344, 0x55667788},
};

class IconDataLayoutTest : public ::testing::TestWithParam<FormLayout> {};

TEST_P(IconDataLayoutTest, PutsEachFieldAtItsOffsetAndZeroesThePadding) {
    const FormLayout& layout = GetParam();
    IconData record;
    record.cbSize = 1;  // the layout writes its own size, whatever the record holds
    record.hWnd = kWideWindow;
    record.uID = 0x99AABBCC;
    record.uFlags = 0x01020304;
    record.uCallbackMessage = 0x05060708;
    record.hIcon = kWideIcon;
    record.szTip = TipField(u"Tip");

    const std::vector<std::uint8_t> bytes =
        LayOutIconData(record, layout.form, SingleByteCodePage::Windows1251());

    // Stops the test on a wrong size, because the reads below do not check their bounds.
    ASSERT_EQ(bytes.size(), layout.size);
    const auto handleBytes = static_cast<std::size_t>(layout.form.handleBytes);
    const std::size_t charBytes = layout.form.unicode ? 2 : 1;
    EXPECT_EQ(ReadLittleEndian(bytes, 0, 4), layout.size);
    EXPECT_EQ(ReadLittleEndian(bytes, layout.hWnd, handleBytes), layout.hWndValue);
    EXPECT_EQ(ReadLittleEndian(bytes, layout.uID, 4), 0x99AABBCCu);
    EXPECT_EQ(ReadLittleEndian(bytes, layout.uFlags, 4), 0x01020304u);
    EXPECT_EQ(ReadLittleEndian(bytes, layout.uCallbackMessage, 4), 0x05060708u);
    EXPECT_EQ(ReadLittleEndian(bytes, layout.hIcon, handleBytes), layout.hIconValue);
    // Samples the tip at characters 0, 2, 3 and 63: two letters, the NUL right after "Tip", and
    // the last space. Scaling by charBytes serves both widths.
    EXPECT_EQ(ReadLittleEndian(bytes, layout.szTip, charBytes), u'T');
    EXPECT_EQ(ReadLittleEndian(bytes, layout.szTip + 2 * charBytes, charBytes), u'p');
    EXPECT_EQ(ReadLittleEndian(bytes, layout.szTip + 3 * charBytes, charBytes), 0u);
    EXPECT_EQ(ReadLittleEndian(bytes, layout.szTip + 63 * charBytes, charBytes), u' ');

    // Marks every byte that belongs to a field, so whatever stays unmarked is padding. In the
    // 32-bit forms nothing is left over; in the 64-bit forms eight bytes are.
    std::vector<bool> isField(bytes.size(), false);
    const auto mark = [&](std::size_t offset, std::size_t width) {
        for (std::size_t i = offset; i < offset + width; ++i) isField[i] = true;
    };
    mark(0, 4);
    mark(layout.hWnd, handleBytes);
    mark(layout.uID, 4);
    mark(layout.uFlags, 4);
    mark(layout.uCallbackMessage, 4);
    mark(layout.hIcon, handleBytes);
    mark(layout.szTip, kTipCharacters * charBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!isField[i]) {
            EXPECT_EQ(bytes[i], 0) << "padding byte " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, IconDataLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Runs through the alphabet and starts over, so index 26 is A again; a shifted text would not
// match.
std::u16string Letters(std::size_t count) {
    std::u16string text;
    for (std::size_t i = 0; i < count; ++i) text += static_cast<char16_t>(u'A' + i % 26);
    return text;
}

struct TipCase {
    const char* name;
    std::size_t length;
    std::size_t textBytes;  // how many characters of the text are sent
};

// The limit lies between 63 and 64: 62 characters and the NUL leave room for one space, 63 leave
// none, and the 64th character is dropped to keep the NUL.
const TipCase kTipCases[] = {
    {"Empty", 0, 0},        {"Ten", 10, 10},       {"SixtyTwo", 62, 62},
    {"SixtyThree", 63, 63}, {"SixtyFour", 64, 63}, {"Hundred", 100, 63},
};

class TipRuleTest : public ::testing::TestWithParam<TipCase> {};

TEST_P(TipRuleTest, SendsAtMost63CharactersThenNulThenSpaces) {
    const TipCase& tipCase = GetParam();
    const std::u16string text = Letters(tipCase.length);
    IconData record;
    record.szTip = TipField(text);

    const std::vector<std::uint8_t> bytes =
        LayOutIconData(record, {4, false}, SingleByteCodePage::Windows1251());
    const std::vector<std::uint8_t> tip = BytesOf(bytes, kTipOffset32, kSingleByteTipBytes);

    // Letters yields ASCII only, so narrowing each character to a byte gives its Windows-1251 code
    // as well.
    std::vector<std::uint8_t> expected(
        text.begin(), text.begin() + static_cast<std::ptrdiff_t>(tipCase.textBytes));
    expected.push_back(0);
    // Fills only the bytes it adds, so the NUL stays in place: ten letters and the NUL are
    // followed by 53 spaces.
    expected.resize(kSingleByteTipBytes, 0x20);
    EXPECT_EQ(tip, expected);
}

INSTANTIATE_TEST_SUITE_P(Lengths, TipRuleTest, ::testing::ValuesIn(kTipCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Lays out a record with nothing but the tip set and returns its 64 tip bytes, ready to compare
// with PaddedTip.
std::vector<std::uint8_t> SingleByteTip(std::u16string_view text) {
    IconData record;
    record.szTip = TipField(text);
    const std::vector<std::uint8_t> bytes =
        LayOutIconData(record, {4, false}, SingleByteCodePage::Windows1251());
    return BytesOf(bytes, kTipOffset32, kSingleByteTipBytes);
}

// Builds the expected field from text already encoded, which may be at most 63 bytes long; a
// longer one would lose its NUL or its end in the resize.
std::vector<std::uint8_t> PaddedTip(std::vector<std::uint8_t> text) {
    text.push_back(0);
    text.resize(kSingleByteTipBytes, 0x20);
    return text;
}

TEST(TipEncodingTest, RussianTipGoesOutInWindows1251) {
    EXPECT_EQ(SingleByteTip(u"Курсомат (Работает)"),
              PaddedTip({0xCA, 0xF3, 0xF0, 0xF1, 0xEE, 0xEC, 0xE0, 0xF2, 0x20, 0x28, 0xD0, 0xE0,
                         0xE1, 0xEE, 0xF2, 0xE0, 0xE5, 0xF2, 0x29}));
}

TEST(TipEncodingTest, CharacterOutsideTheCodePageBecomesQuestionMark) {
    // The smiley has no code in Windows-1251 and becomes a single question mark, while the euro
    // sign has one, 0x88, and is kept.
    EXPECT_EQ(SingleByteTip(u"Ж☺€"), PaddedTip({0xC6, '?', 0x88}));
}

TEST(TipEncodingTest, UnicodeFormKeepsEveryCharacterAsUtf16) {
    IconData record;
    record.szTip = TipField(u"Ж☺");
    const std::vector<std::uint8_t> bytes =
        LayOutIconData(record, {8, true}, SingleByteCodePage::Windows1251());

    // Units are little-endian: U+0416 gives 16 04, U+263A gives 3A 26, then comes a two-byte NUL.
    // The loop adds 61 spaces as 20 00, from 6 bytes up to 128.
    std::vector<std::uint8_t> expected = {0x16, 0x04, 0x3A, 0x26, 0x00, 0x00};
    while (expected.size() < 2 * kTipCharacters) expected.insert(expected.end(), {0x20, 0x00});
    // 40 is the tip's offset with 8-byte handles, as in the Unicode64 row.
    EXPECT_EQ(BytesOf(bytes, 40, 2 * kTipCharacters), expected);
}

}  // namespace
}  // namespace kursomat
