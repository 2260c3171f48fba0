/*
 * Follows a command file from raw bytes to records: DecodePackBytes turns bytes into UTF-16 text
 * and the right curly quote into a straight one, ReadPackId and PackLooksFinished look at the text
 * as a whole, and ParseCommands cuts it into lines and collects their records. Later tests chain
 * decoding and parsing, since the markers can be found only once the quotes are straight.
 */
#include "pack/command_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "case_name.h"
#include "command_file_cases.h"
#include "command_item_printer.h"
#include "text/code_page.h"

namespace kursomat::test {
namespace {

class ReadPackIdTest : public ::testing::TestWithParam<PackIdCase> {};

TEST_P(ReadPackIdTest, ReadsTheFirstId) {
    EXPECT_EQ(ReadPackId(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadPackIdTest, ::testing::ValuesIn(kPackIdCases), CaseName());

class PackLooksFinishedTest : public ::testing::TestWithParam<FinishedCase> {};

TEST_P(PackLooksFinishedTest, WantsTheClosingMarkerAfterTheId) {
    EXPECT_EQ(PackLooksFinished(GetParam().text), GetParam().finished);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackLooksFinishedTest, ::testing::ValuesIn(kFinishedCases),
                         CaseName());

TEST(CompleteFileTest, CrLfLinesGiveFiveRecordsInOrder) {
    const std::u16string text = CompleteFileText(u"\r\n");
    EXPECT_EQ(ReadPackId(text), 17);
    // Commands other than a move are expected with zero coordinates, and LeftDown also with a zero
    // time, as its last field.
    const CommandList expected = {
        {CommandCode::Move, 100, 200, 500}, {CommandCode::Click, 0, 0, 250},
        {CommandCode::LeftDown, 0, 0, 0},   {CommandCode::Move, 300, 200, 1000},
        {CommandCode::LeftUp, 0, 0, 100},
    };
    EXPECT_EQ(ParseCommands(text), expected);
}

TEST(CompleteFileTest, LfOnlyLinesAreOneLineWithOneRecord) {
    // Lines are cut at CR LF alone, so this text is a single line, and a line gives at most one
    // record: that of the first command, the move to 100, 200. The id does not depend on the line
    // ends.
    const std::u16string text = CompleteFileText(u"\n");
    EXPECT_EQ(ReadPackId(text), 17);
    EXPECT_EQ(ParseCommands(text), CommandList({{CommandCode::Move, 100, 200, 500}}));
}

TEST(ParseCommandsTest, EmptyTextGivesNoRecords) {
    EXPECT_TRUE(ParseCommands(u"").empty());
}

TEST(ParseCommandsTest, KeepsUnknownTypesAndSkipsLinesWithoutACommand) {
    // An unrecognised type still gives a record and keeps its time of 30; a line with no command
    // adds none, not even an unknown one.
    EXPECT_EQ(ParseCommands(kMixedLinesText),
              CommandList({{CommandCode::Unknown, 0, 0, 30}, {CommandCode::LeftUp, 0, 0, 0}}));
}

const SingleByteCodePage& kCodePage = SingleByteCodePage::Windows1251();

TEST(DecodePackBytesTest, RightDoubleQuoteByteBecomesAStraightQuote) {
    // The literal is split because a hex escape takes in all hex digits that follow: written
    // together, \x94 and b would be read as one escape.
    EXPECT_EQ(DecodePackBytes("a\x94"
                              "b\x94",
                              kCodePage),
              u"a\"b\"");
}

TEST(DecodePackBytesTest, LeftDoubleQuoteByteIsLeftAlone) {
    // Byte 93 follows the code page to U+201C; the straightening applies to byte 94 alone.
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
    // The quote comes right after a run of exactly sixteen bytes and the last letter after a run
    // of twenty, sixteen and four over, so a high byte is met both at a block's edge and after a
    // tail.
    const std::string bytes = std::string(16, 'a') + "\x94" + std::string(20, 'b') + "\xCA";
    EXPECT_EQ(DecodePackBytes(bytes, kCodePage),
              std::u16string(16, u'a') + u"\"" + std::u16string(20, u'b') + u"К");
}

class CurlyQuoteLineTest : public ::testing::TestWithParam<CurlyLineCase> {};

TEST_P(CurlyQuoteLineTest, ParsesAfterDecoding) {
    const CurlyLineCase& c = GetParam();
    EXPECT_EQ(ParseCommandLine(DecodePackBytes(c.lineBytes, kCodePage)).command, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurlyQuoteLineTest, ::testing::ValuesIn(kCurlyLineCases),
                         CaseName());

}  // namespace
}  // namespace kursomat::test
