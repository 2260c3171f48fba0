#include "windows/system_code_page.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace kursomat::windows {
namespace {

constexpr unsigned kCyrillic = 1251;
constexpr unsigned kWesternEuropean = 1252;

TEST(SingleByteTableOf, Windows1251AsTheSystemConvertsItMatchesTheBuiltInTable) {
    const auto table = SingleByteTableOf(kCyrillic);
    ASSERT_TRUE(table.has_value());
    const SingleByteCodePage& builtIn = SingleByteCodePage::Windows1251();
    for (unsigned byte = 0; byte < 256; ++byte) {
        EXPECT_EQ((*table)[byte], builtIn.CharOf(static_cast<unsigned char>(byte)))
            << "byte " << byte;
    }
}

TEST(SingleByteTableOf, OtherSingleByteCodePagesGiveTheirOwnCharacters) {
    struct Case {
        unsigned codePage;
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {
        {kCyrillic, 0x94, u'\u201D'},  // the right double quotation mark
        {kCyrillic, 0xC0, u'А'},        {kWesternEuropean, 0x94, u'\u201D'},
        {kWesternEuropean, 0xC0, u'À'}, {kWesternEuropean, 0x80, u'€'},
        {kWesternEuropean, 'A', u'A'},
    };
    for (const Case& c : cases) {
        const auto table = SingleByteTableOf(c.codePage);
        ASSERT_TRUE(table.has_value()) << c.codePage;
        EXPECT_EQ(static_cast<unsigned>((*table)[c.byte]), static_cast<unsigned>(c.character))
            << "code page " << c.codePage << ", byte " << static_cast<unsigned>(c.byte);
    }
}

// data.xml's reader finds its markers in the bytes: every ANSI code page the program can pick must
// keep ASCII apart, so that the fallback to Windows-1251 is never needed for one of them.
TEST(SingleByteTableOf, EveryAnsiCodePageKeepsAsciiApart) {
    for (const unsigned codePage :
         {874u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u}) {
        const auto table = SingleByteTableOf(codePage);
        ASSERT_TRUE(table.has_value()) << codePage;
        EXPECT_TRUE(SingleByteCodePage(*table).KeepsAsciiApart()) << codePage;
    }
}

TEST(SingleByteTableOf, MultiByteAndUnknownCodePagesGiveNone) {
    for (const unsigned codePage : {65001u, 932u, 936u, 12345u}) {
        EXPECT_FALSE(SingleByteTableOf(codePage).has_value()) << codePage;
    }
}

// The test runs with LC_ALL=ru_RU.UTF-8, which gives Wine the Cyrillic ANSI code page.
TEST(SystemCodePage, RussianSystemDecodesAsWindows1251) {
    ASSERT_EQ(GetACP(), kCyrillic) << "run the tests with LC_ALL=ru_RU.UTF-8";
    const SingleByteCodePage system = SystemCodePage();
    const SingleByteCodePage& builtIn = SingleByteCodePage::Windows1251();
    for (unsigned byte = 0x80; byte < 256; ++byte) {
        const auto value = static_cast<unsigned char>(byte);
        EXPECT_EQ(system.CharOf(value), builtIn.CharOf(value)) << "byte " << byte;
    }
}

}  // namespace
}  // namespace kursomat::windows
