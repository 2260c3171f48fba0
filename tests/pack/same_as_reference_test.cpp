/*
 * Holds the program's pack parser and line cursor to the reference reader on the same input. A
 * case is a byte string with its code page; one list, gathered from shared tables, whole-file
 * texts and the byte cases here, feeds both suites. The first suite gives the raw bytes to the
 * parser and the decoded text to the reference and compares their answers, for the whole input and
 * then line by line. The second compares only where the lines are cut. Both rely on each byte
 * decoding to one character, so that an index in the text is also an index in the bytes.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "case_name.h"
#include "command_item_printer.h"
#include "odd_code_page.h"
#include "pack/pack_parser.h"
#include "pack_cases.h"
#include "reference_reader.h"
#include "text/code_page.h"
#include "text/line_cursor.h"

namespace kursomat::test {
namespace {

using namespace std::string_literals;

const SingleByteCodePage& kCyrillic = SingleByteCodePage::Windows1251();
// Two more bytes with the right quote's character: both read as a quote, as byte 148 does.
const SingleByteCodePage kThreeRightQuotes =
    Windows1251With({{0x93, u'\u201D'}, {0xFF, u'\u201D'}});

// One input for both readers. The code page is pointed to, not owned: copies of a case share it,
// so it must outlive the tests, as the pages at namespace scope do.
struct ByteCase {
    std::string name;
    // A std::string, so that a NUL can stand inside. The cases with a NUL use the s literal, which
    // keeps the full length; a plain literal would be cut at its first NUL.
    std::string bytes;
    const SingleByteCodePage* codePage;
};

// Cases of their own for the bytes: quote bytes and upper-half bytes in markers, values and type
// names, NUL, lone CR and LF.
const ByteCase kByteCases[] = {
    {"RightQuoteBytesAroundTheType",
     "<command type=\x94"
     "move\x94 x=\x94"
     "3\x94 y=\"4\" time=\x94"
     "5\"/>",
     &kCyrillic},
    {"RightQuoteByteClosesAValueOfTheSearch", "<command type=\"move\" x=\"1.5\x94 y=\"2\"/>",
     &kCyrillic},
    {"RightQuoteBytesAroundThePackId",
     "<pack id=\x94"
     "42\x94>\r\n</pack>",
     &kCyrillic},
    {"RightQuoteByteInsideThePackId", "<pack id=\"4\x94 5\x94>\r\n</pack>", &kCyrillic},
    // Markers wrong only in their last characters: the byte compare reads those in its last word.
    {"CommandMarkerWrongInItsLastLetters", "<command typo=\"up\"/>", &kCyrillic},
    {"PackMarkerWrongInItsLastCharacter", "<pack id-\"5\"></pack>", &kCyrillic},
    {"TimeMarkerWrongInItsLastCharacter", "<command type=\"up\" time-\"5\"/>", &kCyrillic},
    {"EndMarkerWrongInItsLastLetter", "<pack id=\"3\"></pacc>", &kCyrillic},
    {"EmptyIdBeforeTheEndMarker", "<pack id=\"\"</pack>", &kCyrillic},
    {"TwoRightQuoteBytesBeforeTheClosingMarker", "<pack id=\"7\x94\x94></pack>", &kCyrillic},
    {"LeftQuoteByteBeforeTheClosingMarker", "<pack id=\"7\x93></pack>", &kCyrillic},
    {"RightQuoteByteInsideTheEndMarker", "<pack id=\"3\">\r\n</pack\x94>", &kCyrillic},
    {"UpperByteForTheBlankOfTheMarker", "<command\xA0type=\"click\"/>", &kCyrillic},
    {"UpperByteForTheQuoteOfTheMarker",
     "<command type=\xAB"
     "click\"/>",
     &kCyrillic},
    {"UpperByteInsideTheType", "<command type=\"m\xEEve\" x=\"1\"/>", &kCyrillic},
    {"CyrillicType", "<command type=\"\xCC\xCE\xC2\xC5\" time=\"5\"/>", &kCyrillic},
    {"UpperByteInsideAValue",
     "<command type=\"up\" time=\"1\xC0"
     "5\"/>",
     &kCyrillic},
    {"UpperByteBeforeAValue",
     "<command type=\"up\" time=\"\xB7"
     "5\"/>",
     &kCyrillic},
    {"UpperByteInsideAnAttributeMarker",
     "<command type=\"up\" ti\xEC"
     "e=\"5\" time=\"6\"/>",
     &kCyrillic},
    {"UpperBytesAroundTheCommand",
     "\xCA\xF3\xF0\xF1 <command type=\"click\" time=\"9\"/> \xEE\xEA\r\n\xFF", &kCyrillic},
    {"UpperByteInsideThePackId",
     "<pack id=\"1\xB7"
     "2\">",
     &kCyrillic},
    {"TypeClosedByTheLastByte", "<command type=\"up\"", &kCyrillic},
    {"TypeClosedByARightQuoteByteAtTheEnd", "<command type=\"click\x94", &kCyrillic},
    {"ValueOfTheSearchClosedByTheLastByte", "<command type=\"up\" time=\" 5\"", &kCyrillic},
    {"CommandMarkerCutBeforeItsQuote", "<command type=", &kCyrillic},
    {"PackMarkerCutBeforeItsQuote", "<pack id=", &kCyrillic},
    {"PackIdCutBeforeItsClosingMarker", "<pack id=\"5\"", &kCyrillic},
    {"SixteenCharacterValue", "<command type=\"up\" time=\"0000000000000016\"/>", &kCyrillic},
    {"SeventeenCharacterValue", "<command type=\"up\" time=\"00000000000000017\"/>", &kCyrillic},
    {"LongTypeOfUpperBytes", "<command type=\"" + std::string(20, '\xC0') + "\x94 time=\"1\"/>",
     &kCyrillic},
    {"LongValueOfUpperBytes", "<command type=\"up\" time=\"1" + std::string(30, '\xE0') + "\x94/>",
     &kCyrillic},
    {"NulInsideAValue", "<command type=\"up\" time=\"1\0 2\"/>"s, &kCyrillic},
    {"NulInsideTheMarker", "<command\0type=\"up\"/>"s, &kCyrillic},
    {"NulInsideTheType", "<command type=\"u\0p\"/>"s, &kCyrillic},
    {"NulsAroundThePack", "\0<pack id=\"3\">\0</pack>\0"s, &kCyrillic},
    {"LoneCrInsideAValue", "<command type=\"up\" time=\"1\r5\"/>", &kCyrillic},
    {"LoneLfInsideAValue", "<command type=\"up\" time=\"1\n5\"/>", &kCyrillic},
    {"CrLfInsideAValue", "<command type=\"up\" time=\"1\r\n5\"/>", &kCyrillic},
    {"LoneCrAndLfBetweenCommands",
     "<command type=\"up\"/>\r<command type=\"down\"/>\n<command type=\"click\"/>\n\r<command "
     "type=\"move\"/>\r\n<command type=\"down\"/>",
     &kCyrillic},
    {"LoneCrAtTheEnd", "<pack id=\"2\">\r\n</pack>\r", &kCyrillic},
    {"CrBeforeEachLineBreak", "\r\r\n<command type=\"up\"/>\r\r\n\r", &kCyrillic},
    {"OtherBytesOfTheRightQuoteAsQuotes",
     "<command type=\x93"
     "move\xFF x=\x93"
     "3\xFF y=\x94"
     "4\x93/>",
     &kThreeRightQuotes},
    {"OtherBytesOfTheRightQuoteAroundThePackId",
     "<pack id=\xFF"
     "5\x93></pack>",
     &kThreeRightQuotes},
    {"OtherByteOfTheRightQuoteClosesAValueOfTheSearch", "<command type=\"up\" time=\"2.5\xFF/>",
     &kThreeRightQuotes},
};

// The shared tables hold UTF-16 text, while the parser takes bytes. The text is encoded in the
// same page that AllCases then puts in the case, so both readers start from these bytes and not
// from the table's text.
std::string Bytes(std::u16string_view asciiText) {
    return kCyrillic.Encode(asciiText, '?');
}

// Every case of the shared tables as bytes, then the cases of the bytes.
std::vector<ByteCase> AllCases() {
    std::vector<ByteCase> cases;
    // The table's prefix keeps apart cases that have the same name in different tables. Three
    // tables share the prefix Line, so a name used in one of them must not be used in the other
    // two: GoogleTest needs a different name for each parameter of a suite.
    const auto add = [&cases](const std::string& table, const char* name, std::string bytes) {
        cases.push_back({table + "_" + name, std::move(bytes), &kCyrillic});
    };
    for (const PackIdCase& c : kPackIdCases) add("Id", c.name, Bytes(c.text));
    for (const FinishedCase& c : kFinishedCases) add("Finished", c.name, Bytes(c.text));
    for (const LineCase& c : kWorkedExamples) add("Line", c.name, Bytes(c.line));
    for (const LineCase& c : kOutOfRange) add("Line", c.name, Bytes(c.line));
    for (const LineCase& c : kUsualFormEdges) add("Line", c.name, Bytes(c.line));
    // These lines are stored as bytes already, so they do not go through Bytes.
    for (const CurlyLineCase& c : kCurlyLineCases) add("CurlyLine", c.name, c.lineBytes);
    add("File", "CompleteCrLf", Bytes(CompleteFileText(u"\r\n")));
    add("File", "CompleteLfOnly", Bytes(CompleteFileText(u"\n")));
    add("File", "MixedLines", Bytes(kMixedLinesText));
    // These rows bring their own code page, so they are added directly: the lambda above would
    // give each of them kCyrillic, and the cases for kThreeRightQuotes would lose their point.
    for (const ByteCase& c : kByteCases) cases.push_back({"Bytes_" + c.name, c.bytes, c.codePage});
    return cases;
}

// Takes one line in both forms: the caller must pass as line exactly what lineBytes decodes to in
// codePage, or the two answers are not comparable. Command and fault are checked separately, so a
// line that both readers turn down must also be turned down for the same reason.
void ExpectSameLine(std::string_view lineBytes, std::u16string_view line,
                    const SingleByteCodePage& codePage) {
    const ParsedLine program = ParseCommandLine(lineBytes, codePage);
    const ParsedLine reference = reference::ParseCommandLine(line);
    EXPECT_EQ(program.command, reference.command) << "line: " << lineBytes;
    EXPECT_EQ(program.fault, reference.fault) << "line: " << lineBytes;
}

class SameAsTheReferenceTest : public ::testing::TestWithParam<ByteCase> {};

TEST_P(SameAsTheReferenceTest, GivesWhatTheReferenceGivesOnTheDecodedBytes) {
    // Past their end come a quote and '>', so that a read beyond the bytes changes what they give.
    const std::string buffer = GetParam().bytes + "\">";
    // The view ends where the case ends, two characters before the buffer does. For the 12 bytes
    // of PackIdCutBeforeItsClosingMarker, a reader that ran on would find the closing marker at
    // 12. The view points into buffer, which must therefore stay alive and unchanged through the
    // test.
    const std::string_view bytes(buffer.data(), GetParam().bytes.size());
    const SingleByteCodePage& codePage = *GetParam().codePage;
    // Must outlive the loop below, whose lines are views into it.
    const std::u16string text = reference::DecodePackBytes(bytes, codePage);
    EXPECT_EQ(ReadPackId(bytes, codePage), reference::ReadPackId(text));
    EXPECT_EQ(PackLooksFinished(bytes, codePage), reference::PackLooksFinished(text));
    EXPECT_EQ(ParseCommands(bytes, codePage), reference::ParseCommands(text));
    // Every input is a line as well, lone CR and LF and all; then each of its lines, whose bytes
    // stand where the line's characters stand in the text.
    ExpectSameLine(bytes, text, codePage);
    for (const std::u16string_view line : reference::Lines(text)) {
        // The line's start in the text, which serves as its start in the bytes: a line of 7
        // characters at index 15 is bytes 15 to 21. Even an empty line must be a view into text
        // for this subtraction to mean anything.
        const auto at = static_cast<std::size_t>(line.data() - text.data());
        ExpectSameLine(bytes.substr(at, line.size()), line, codePage);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SameAsTheReferenceTest, ::testing::ValuesIn(AllCases()),
                         CaseName());

class LineCursorTest : public ::testing::TestWithParam<ByteCase> {};

// The cursor is given no code page and cuts the raw bytes; the page serves only to decode the text
// for the reference. The pieces of the two sides differ in character type, so they are compared by
// place and not by content.
TEST_P(LineCursorTest, CutsTheBytesWhereTheReferenceCutsTheText) {
    const std::string_view bytes = GetParam().bytes;
    const std::u16string text = reference::DecodePackBytes(bytes, *GetParam().codePage);
    // Each piece as its index and its length.
    std::vector<std::pair<std::size_t, std::size_t>> textLines;
    for (const std::u16string_view line : reference::Lines(text)) {
        textLines.emplace_back(static_cast<std::size_t>(line.data() - text.data()), line.size());
    }
    std::vector<std::pair<std::size_t, std::size_t>> byteLines;
    LineCursor<char> cursor(bytes);
    // An empty piece is still a value and is recorded; only an empty optional ends the loop.
    while (const std::optional<std::string_view> line = cursor.Next()) {
        byteLines.emplace_back(static_cast<std::size_t>(line->data() - bytes.data()), line->size());
    }
    // With index and length both compared, a missing or extra empty line shows, and so does a line
    // break counted into a neighbouring piece.
    EXPECT_EQ(byteLines, textLines);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineCursorTest, ::testing::ValuesIn(AllCases()), CaseName());

}  // namespace
}  // namespace kursomat::test
