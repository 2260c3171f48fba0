#include "script/command_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "case_name.h"
#include "command_item_printer.h"
#include "script/code_page.h"

namespace kursomat::test {
namespace {

struct PackIdCase {
    const char* name;
    std::u16string_view text;
    std::optional<std::int32_t> expected;  // nullopt: the id does not fit in 32 bits
};

class ReadPackIdTest : public ::testing::TestWithParam<PackIdCase> {};

TEST_P(ReadPackIdTest, ReadsTheFirstId) {
    EXPECT_EQ(ReadPackId(GetParam().text), GetParam().expected);
}

const PackIdCase kPackIdCases[] = {
    {"Plain", u"<pack id=\"42\">", 42},
    {"OtherAttributesAfterTheId", u"<pack id=\"42\" date=\"2010\">", 42},
    {"HalfRoundsUpToEven", u"<pack id=\"7.5\">", 8},
    {"HalfRoundsDownToEven", u"<pack id=\"6.5\">", 6},
    {"SingleQuotes", u"<pack id='42'>", 0},
    {"MarkerIsCaseSensitive", u"<PACK id=\"42\">", 0},
    {"NoNumber", u"<pack id=\"abc\">", 0},
    {"NoMarker", u"<command type=\"click\"/>", 0},
    {"NoClosingMarker", u"<pack id=\"42\"/>", 0},
    {"EmptyText", u"", 0},
    {"MarkerAfterTheCommands", u"<command type=\"up\"/>\r\n<pack id=\"9\">", 9},
    {"FirstMarkerCounts", u"<pack id=\"5\">\r\n<pack id=\"6\">", 5},
    {"MarkerOnACommandLine", u"<command type=\"up\"/><pack id=\"-3\">", -3},
    {"SmallestId", u"<pack id=\"-2147483648\">", -2147483647 - 1},
    {"IdBeyond32Bits", u"<pack id=\"2147483648\">", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadPackIdTest, ::testing::ValuesIn(kPackIdCases), CaseName());

struct FinishedCase {
    const char* name;
    std::u16string_view text;
    bool finished;
};

class PackLooksFinishedTest : public ::testing::TestWithParam<FinishedCase> {};

TEST_P(PackLooksFinishedTest, WantsTheClosingMarkerAfterTheId) {
    EXPECT_EQ(PackLooksFinished(GetParam().text), GetParam().finished);
}

const FinishedCase kFinishedCases[] = {
    {"ClosedAtTheEnd", u"<pack id=\"3\">\r\n<command type=\"up\"/>\r\n</pack>\r\n", true},
    {"ClosingMarkerCut", u"<pack id=\"3\">\r\n<command type=\"up\"/>\r\n</pack", false},
    {"NoClosingMarker", u"<pack id=\"3\">\r\n<command type=\"up\"/>\r\n", false},
    {"ClosingMarkerOnlyBeforeTheId", u"</pack>\r\n<pack id=\"3\">\r\n", false},
    {"ClosingMarkerRightAfterTheId", u"<pack id=\"3\"></pack>", true},
    // Cut inside the id's value: whatever follows the opening marker counts.
    {"IdCutInsideItsValue", u"<pack id=\"3", false},
    {"NoIdMarkerClosingMarkerAnywhere", u"</pack>", true},
    {"EmptyText", u"", false},
    {"ClosingMarkerIsCaseSensitive", u"<pack id=\"3\">\r\n</PACK>", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PackLooksFinishedTest, ::testing::ValuesIn(kFinishedCases),
                         CaseName());

constexpr std::u16string_view kCompleteFileLines[] = {
    u"<pack id=\"17\">",
    u"<command type=\"move\" x=\"100\" y=\"200\" time=\"500\"/>",
    u"<command type=\"click\" time=\"250\"/>",
    u"<command type=\"down\"/>",
    u"<command type=\"move\" x=\"300\" y=\"200\" time=\"1000\"/>",
    u"<command type=\"up\" time=\"100\"/>",
    u"</pack>",
};

std::u16string JoinLines(std::u16string_view lineEnd) {
    std::u16string text;
    for (const std::u16string_view line : kCompleteFileLines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

TEST(CompleteFileTest, CrLfLinesGiveFiveRecordsInOrder) {
    const std::u16string text = JoinLines(u"\r\n");
    EXPECT_EQ(ReadPackId(text), 17);
    const CommandList expected = {
        {CommandCode::Move, 100, 200, 500}, {CommandCode::Click, 0, 0, 250},
        {CommandCode::LeftDown, 0, 0, 0},   {CommandCode::Move, 300, 200, 1000},
        {CommandCode::LeftUp, 0, 0, 100},
    };
    EXPECT_EQ(ParseCommands(text), expected);
}

TEST(CompleteFileTest, LfOnlyLinesAreOneLineWithOneRecord) {
    const std::u16string text = JoinLines(u"\n");
    EXPECT_EQ(ReadPackId(text), 17);
    EXPECT_EQ(ParseCommands(text), CommandList({{CommandCode::Move, 100, 200, 500}}));
}

TEST(ParseCommandsTest, EmptyTextGivesNoRecords) {
    EXPECT_TRUE(ParseCommands(u"").empty());
}

TEST(ParseCommandsTest, KeepsUnknownTypesAndSkipsLinesWithoutACommand) {
    const std::u16string_view text =
        u"   \r\n"
        u"<command type=\"scroll\" time=\"30\"/>\r\n"
        u"\r\n"
        u"<command type=\"move\" x=\"3000000000\" y=\"1\"/>\r\n"
        u"<command type=\"click\r\n"
        u"<command type=\"up\"/>";
    EXPECT_EQ(ParseCommands(text),
              CommandList({{CommandCode::Unknown, 0, 0, 30}, {CommandCode::LeftUp, 0, 0, 0}}));
}

const SingleByteCodePage& kCodePage = SingleByteCodePage::Windows1251();

TEST(DecodePackBytesTest, RightDoubleQuoteByteBecomesAStraightQuote) {
    EXPECT_EQ(DecodePackBytes("a\x94"
                              "b\x94",
                              kCodePage),
              u"a\"b\"");
}

TEST(DecodePackBytesTest, LeftDoubleQuoteByteIsLeftAlone) {
    EXPECT_EQ(DecodePackBytes("\x93", kCodePage), u"\u201C");
}

TEST(DecodePackBytesTest, Utf8CurlyQuotesAreLeftAlone) {
    // The right quote's UTF-8 bytes E2 80 9D are three Cyrillic characters here, no quote.
    EXPECT_EQ(DecodePackBytes("\xE2\x80\x9D\xE2\x80\x9C", kCodePage),
              u"\u0432\u0402\u045C\u0432\u0402\u045A");
}

TEST(DecodePackBytesTest, OtherBytesDecodeOnePerCharacter) {
    EXPECT_EQ(DecodePackBytes("\xCA\xF3\xF0\xF1\xEE\xEC\xE0\xF2 \x01", kCodePage),
              u"Курсомат \u0001");
}

TEST(DecodePackBytesTest, HighBytesAfterLongAsciiRuns) {
    const std::string bytes = std::string(16, 'a') + "\x94" + std::string(20, 'b') + "\xCA";
    EXPECT_EQ(DecodePackBytes(bytes, kCodePage),
              std::u16string(16, u'a') + u"\"" + std::u16string(20, u'b') + u"К");
}

struct CurlyLineCase {
    const char* name;
    std::string lineBytes;
    std::optional<CommandItem> expected;
};

class CurlyQuoteLineTest : public ::testing::TestWithParam<CurlyLineCase> {};

TEST_P(CurlyQuoteLineTest, ParsesAfterDecoding) {
    const CurlyLineCase& c = GetParam();
    EXPECT_EQ(ParseCommandLine(DecodePackBytes(c.lineBytes, kCodePage)).command, c.expected);
}

const CurlyLineCase kCurlyLineCases[] = {
    {"AllQuotesRightCurly",
     "<command type=\x94"
     "click\x94 time=\x94"
     "250\x94/>",
     CommandItem{CommandCode::Click, 0, 0, 250}},
    {"LeftCurlyOpeningQuote",
     "<command type=\x93"
     "click\x94 time=\"250\"/>",
     std::nullopt},
    {"RightCurlyInsideTheTypeEndsIt", "<command type=\"cl\x94ick\" time=\"5\"/>",
     CommandItem{CommandCode::Unknown, 0, 0, 5}},
    {"Utf8QuotesDoNotMatch",
     "<command type=\xE2\x80\x9D"
     "click\xE2\x80\x9D/>",
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, CurlyQuoteLineTest, ::testing::ValuesIn(kCurlyLineCases),
                         CaseName());

}  // namespace
}  // namespace kursomat::test
