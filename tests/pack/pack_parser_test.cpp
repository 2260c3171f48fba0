/*
 * Runs the shared case tables through the program's parser and the reference reader, then checks
 * the program's parser alone on whole texts. The tables' UTF-16 texts are encoded for the program,
 * while the curly-quote bytes are decoded for the reference, so both readers see the same content
 * in the form they take. The whole-text tests cover what single lines cannot: splitting into
 * lines, the order of records and the skipping of lines that give none.
 */
#include "pack/pack_parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "case_name.h"
#include "command_item_printer.h"
#include "pack_cases.h"
#include "reference_reader.h"
#include "text/code_page.h"

// Each table holds both readers to what it expects: the program's on the text's bytes, the
// reference on the text.
namespace kursomat::test {
namespace {

const SingleByteCodePage& kCodePage = SingleByteCodePage::Windows1251();

// The texts must stay ASCII: each character then becomes one byte of the same value, and a case
// means the same to both readers.
std::string Bytes(std::u16string_view asciiText) {
    return kCodePage.Encode(asciiText, '?');
}

class ReadPackIdTest : public ::testing::TestWithParam<PackIdCase> {};

TEST_P(ReadPackIdTest, ReadsTheFirstId) {
    EXPECT_EQ(ReadPackId(Bytes(GetParam().text), kCodePage), GetParam().expected);
    EXPECT_EQ(reference::ReadPackId(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadPackIdTest, ::testing::ValuesIn(kPackIdCases), CaseName());

class PackLooksFinishedTest : public ::testing::TestWithParam<FinishedCase> {};

TEST_P(PackLooksFinishedTest, WantsTheClosingMarkerAfterTheId) {
    EXPECT_EQ(PackLooksFinished(Bytes(GetParam().text), kCodePage), GetParam().finished);
    EXPECT_EQ(reference::PackLooksFinished(GetParam().text), GetParam().finished);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackLooksFinishedTest, ::testing::ValuesIn(kFinishedCases),
                         CaseName());

class ParseCommandLineTest : public ::testing::TestWithParam<LineCase> {};

// The fault is compared as well as the command, so a line rejected for the wrong reason fails too.
TEST_P(ParseCommandLineTest, GivesTheRecordOrTheFault) {
    const LineCase& c = GetParam();
    const ParsedLine parsed = ParseCommandLine(Bytes(c.line), kCodePage);
    EXPECT_EQ(parsed.command, c.expected);
    EXPECT_EQ(parsed.fault, c.fault);
    const ParsedLine reference = reference::ParseCommandLine(c.line);
    EXPECT_EQ(reference.command, c.expected) << "the reference";
    EXPECT_EQ(reference.fault, c.fault) << "the reference";
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ParseCommandLineTest, ::testing::ValuesIn(kWorkedExamples),
                         CaseName());
INSTANTIATE_TEST_SUITE_P(UsualFormEdges, ParseCommandLineTest, ::testing::ValuesIn(kUsualFormEdges),
                         CaseName());
INSTANTIATE_TEST_SUITE_P(OutOfRange, ParseCommandLineTest, ::testing::ValuesIn(kOutOfRange),
                         CaseName());

class CurlyQuoteLineTest : public ::testing::TestWithParam<CurlyLineCase> {};

TEST_P(CurlyQuoteLineTest, ReadsByte148AsAStraightQuote) {
    const CurlyLineCase& c = GetParam();
    EXPECT_EQ(ParseCommandLine(c.lineBytes, kCodePage).command, c.expected);
    EXPECT_EQ(
        reference::ParseCommandLine(reference::DecodePackBytes(c.lineBytes, kCodePage)).command,
        c.expected)
        << "the reference";
}

INSTANTIATE_TEST_SUITE_P(Cases, CurlyQuoteLineTest, ::testing::ValuesIn(kCurlyLineCases),
                         CaseName());

TEST(CompleteFileTest, CrLfLinesGiveFiveRecordsInOrder) {
    const std::string bytes = Bytes(CompleteFileText(u"\r\n"));
    EXPECT_EQ(ReadPackId(bytes, kCodePage), 17);
    const CommandList expected = {
        {CommandCode::Move, 100, 200, 500}, {CommandCode::Click, 0, 0, 250},
        {CommandCode::LeftDown, 0, 0, 0},   {CommandCode::Move, 300, 200, 1000},
        {CommandCode::LeftUp, 0, 0, 100},
    };
    EXPECT_EQ(ParseCommands(bytes, kCodePage), expected);
}

// A lone LF does not end a line, so the whole file counts as one line, and a line gives only its
// first command: the move to 100, 200. The id is still found, as its marker is sought in the text
// as a whole.
TEST(CompleteFileTest, LfOnlyLinesAreOneLineWithOneRecord) {
    const std::string bytes = Bytes(CompleteFileText(u"\n"));
    EXPECT_EQ(ReadPackId(bytes, kCodePage), 17);
    EXPECT_EQ(ParseCommands(bytes, kCodePage), CommandList({{CommandCode::Move, 100, 200, 500}}));
}

TEST(ParseCommandsTest, EmptyTextGivesNoRecords) {
    EXPECT_TRUE(ParseCommands("", kCodePage).empty());
}

// Of six lines two give records: the unknown `scroll` with its time of 30, and the `up` without a
// time. The blank and empty lines have no marker, x of 3000000000 does not fit in 32 bits, and the
// `click` has no closing quote.
TEST(ParseCommandsTest, KeepsUnknownTypesAndSkipsLinesWithoutACommand) {
    EXPECT_EQ(ParseCommands(Bytes(kMixedLinesText), kCodePage),
              CommandList({{CommandCode::Unknown, 0, 0, 30}, {CommandCode::LeftUp, 0, 0, 0}}));
}

}  // namespace
}  // namespace kursomat::test
