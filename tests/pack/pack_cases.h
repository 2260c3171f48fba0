/*
 * Holds tables of pack texts with the answer expected for each: the pack's id, whether the pack is
 * finished, and the command or fault of a single line. Most texts are UTF-16 literals that a test
 * encodes to bytes for the program's reader and hands unchanged to the reference; the curly-quote
 * lines are raw bytes, because their point is how particular bytes are read. The line tables share
 * one row type, so a single test can run them all. A new row must state what both readers give,
 * not the behaviour of one of them.
 */
#pragma once
// The cases that the program's reader and the reference reader are both held to, written as text;
// the comparison of the two readers runs every one of them as well.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "case_name.h"
#include "pack/pack_parser.h"

namespace kursomat::test {
// Unnamed, like the tables of the test files: GoogleTest finds CaseName's PrintTo there.
namespace {

// An `expected` of 0 covers several situations: no opening marker, no closing one, or a value that
// does not begin with a number. Only a number that was read but is too large gives nullopt, so the
// two must not be swapped in a new row.
struct PackIdCase {
    const char* name;
    std::u16string_view text;
    std::optional<std::int32_t> expected;  // nullopt: the id does not fit in 32 bits
};

// An id lies between `<pack id="` and the next `">`. That is why `<pack id="42"/>` gives 0: its
// quote is followed by a slash. Halves round to the even neighbour, so 7.5 gives 8 while 6.5 gives
// 6. The opening marker may stand anywhere in the text, even after commands, and the first one
// decides: ids 5 and 6 in one text give 5. The smallest id is written as a subtraction because
// 2147483648 does not fit a 32-bit int and so cannot simply be negated as one.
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

struct FinishedCase {
    const char* name;
    std::u16string_view text;
    bool finished;
};

// Where the search for `</pack>` begins depends on the id. With an id marker present, a closing
// marker counts only behind it, so `</pack>` followed by `<pack id="3">` is unfinished; without an
// id marker, one anywhere is enough. The match is exact: a missing last character or capital
// letters leave the pack unfinished.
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

// Kept without line ends, so that the same file can be built with CR LF or with LF alone. Five of
// the seven lines hold a command; the first and last are the pack's own markers.
constexpr std::u16string_view kCompleteFileLines[] = {
    u"<pack id=\"17\">",
    u"<command type=\"move\" x=\"100\" y=\"200\" time=\"500\"/>",
    u"<command type=\"click\" time=\"250\"/>",
    u"<command type=\"down\"/>",
    u"<command type=\"move\" x=\"300\" y=\"200\" time=\"1000\"/>",
    u"<command type=\"up\" time=\"100\"/>",
    u"</pack>",
};

// Puts `lineEnd` after every line, the last included, so the text ends with a line end just as a
// finished pack file does.
inline std::u16string CompleteFileText(std::u16string_view lineEnd) {
    std::u16string text;
    for (const std::u16string_view line : kCompleteFileLines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

// Lines with and without a command, and one whose value does not fit.
constexpr std::u16string_view kMixedLinesText =
    u"   \r\n"
    u"<command type=\"scroll\" time=\"30\"/>\r\n"
    u"\r\n"
    u"<command type=\"move\" x=\"3000000000\" y=\"1\"/>\r\n"
    u"<command type=\"click\r\n"
    u"<command type=\"up\"/>";

// The line is held as bytes rather than UTF-16, since a case here turns on one byte value. Only
// the command is expected; a row that gives none does not say which fault caused it.
struct CurlyLineCase {
    const char* name;
    std::string lineBytes;
    std::optional<CommandItem> expected;
};

// Byte 148 (0x94) serves as a straight quote; byte 147 (0x93) does not, and neither do the three
// bytes of a UTF-8 curly quote. Inside a type it ends the value early: `cl`, byte 148, `ick` gives
// the type `cl`, which is unknown, while the time of 5 is still read. The literals are split after
// some escapes because a hex escape swallows every hex digit that follows: in `\x94click` the `c`
// would become part of the number.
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

// A row has either a command and no fault, or a fault and no command. An unknown type belongs to
// the first kind: it gives a record with its time.
struct LineCase {
    const char* name;
    std::u16string_view line;
    std::optional<CommandItem> expected;
    LineFault fault;
};

// Marks the rows whose line gives a command, keeping the tables readable.
constexpr LineFault kGives = LineFault::None;

// A move looks for x, then y, then time, each search starting behind the value found before it;
// after a missing value the next search starts from the line's beginning. With `y="5" x="3"
// time="100"`, x gives 3, no y follows it and y becomes 0, then time is sought from the start and
// gives 100. With time placed before x and y, y is found, so the search goes on behind it and time
// stays 0. The other types read time alone. Markers are matched as plain text, so `dx="9"`
// supplies x.
const LineCase kWorkedExamples[] = {
    {"MoveWithAllAttributes", u"<command type=\"move\" x=\"100\" y=\"200\" time=\"500\"/>",
     CommandItem{CommandCode::Move, 100, 200, 500}, kGives},
    {"ClickReadsTimeOnly", u"<command type=\"click\" time=\"250\"/>",
     CommandItem{CommandCode::Click, 0, 0, 250}, kGives},
    {"ClickIgnoresXAndY", u"<command type=\"click\" x=\"5\" y=\"6\" time=\"250\"/>",
     CommandItem{CommandCode::Click, 0, 0, 250}, kGives},
    {"DownWithoutTime", u"<command type=\"down\"/>", CommandItem{CommandCode::LeftDown, 0, 0, 0},
     kGives},
    {"TypeCaseIgnoredRightClick", u"<command type=\"RightClick\" time=\"0\"/>",
     CommandItem{CommandCode::RightClick, 0, 0, 0}, kGives},
    {"TypeCaseIgnoredMove", u"<command type=\"MOVE\" x=\"7\" y=\"8\" time=\"9\"/>",
     CommandItem{CommandCode::Move, 7, 8, 9}, kGives},
    {"UpType", u"<command type=\"up\" time=\"100\"/>", CommandItem{CommandCode::LeftUp, 0, 0, 100},
     kGives},
    {"YBeforeXIsNotFound", u"<command type=\"move\" y=\"5\" x=\"3\" time=\"100\"/>",
     CommandItem{CommandCode::Move, 3, 0, 100}, kGives},
    {"TimeBeforeXAndYIsNotFound", u"<command type=\"move\" time=\"100\" x=\"3\" y=\"5\"/>",
     CommandItem{CommandCode::Move, 3, 5, 0}, kGives},
    {"NoXSearchesYFromTheLineStart", u"<command type=\"move\" y=\"40\" time=\"10\"/>",
     CommandItem{CommandCode::Move, 0, 40, 10}, kGives},
    // y missing: time is searched from the line's start again, and found before x.
    {"NoYSearchesTimeFromTheLineStart", u"<command type=\"move\" time=\"100\" x=\"3\"/>",
     CommandItem{CommandCode::Move, 3, 0, 100}, kGives},
    {"XFoundInsideDx", u"<command type=\"move\" dx=\"9\" x=\"3\" y=\"4\"/>",
     CommandItem{CommandCode::Move, 9, 4, 0}, kGives},
    {"HalvesToEven", u"<command type=\"move\" x=\"10.5\" y=\"11.5\" time=\"2.5\"/>",
     CommandItem{CommandCode::Move, 10, 12, 2}, kGives},
    {"LeadingNumberRule", u"<command type=\"move\" x=\"-20\" y=\"abc\" time=\"300ms\"/>",
     CommandItem{CommandCode::Move, -20, 0, 300}, kGives},
    {"MoveWithoutXAndY", u"<command type=\"move\" time=\"30\"/>",
     CommandItem{CommandCode::Move, 0, 0, 30}, kGives},
    {"UnknownTypeStillGivesARecord", u"<command type=\"scroll\" time=\"30\"/>",
     CommandItem{CommandCode::Unknown, 0, 0, 30}, kGives},
    {"EmptyType", u"<command type=\"\" time=\"30\"/>", CommandItem{CommandCode::Unknown, 0, 0, 30},
     kGives},
    {"BlanksArePartOfTheType", u"<command type=\" up\" time=\"30\"/>",
     CommandItem{CommandCode::Unknown, 0, 0, 30}, kGives},
    {"OnlyTheFirstCommandOfALine", u"<command type=\"up\" time=\"5\"><command type=\"down\"/>",
     CommandItem{CommandCode::LeftUp, 0, 0, 5}, kGives},
    {"SingleQuotes", u"<command type='click' time='5'/>", std::nullopt, LineFault::NoCommandMarker},
    {"MarkerIsCaseSensitive", u"<Command type=\"click\"/>", std::nullopt,
     LineFault::NoCommandMarker},
    {"MarkerHasExactlyOneBlank", u"<command  type=\"click\"/>", std::nullopt,
     LineFault::NoCommandMarker},
    {"NoClosingQuote", u"<command type=\"click", std::nullopt, LineFault::NoClosingQuote},
    {"PackLine", u"<pack id=\"3\">", std::nullopt, LineFault::NoCommandMarker},
    {"ClosingPackLine", u"</pack>", std::nullopt, LineFault::NoCommandMarker},
    {"EmptyLine", u"", std::nullopt, LineFault::NoCommandMarker},
    {"BlankLine", u"   ", std::nullopt, LineFault::NoCommandMarker},
};

// A value that does not fit in 32 bits costs its line the command; one that is not read does not.
const LineCase kOutOfRange[] = {
    {"XBeyond32Bits", u"<command type=\"move\" x=\"3000000000\" y=\"1\" time=\"1\"/>", std::nullopt,
     LineFault::ValueOutOfRange},
    {"YRoundsBeyond32Bits", u"<command type=\"move\" x=\"1\" y=\"2147483647.5\" time=\"1\"/>",
     std::nullopt, LineFault::ValueOutOfRange},
    {"TimeBeyond32Bits", u"<command type=\"click\" time=\"1E10\"/>", std::nullopt,
     LineFault::ValueOutOfRange},
    {"SmallestValueFits", u"<command type=\"move\" x=\"-2147483648.5\" y=\"0\" time=\"0\"/>",
     CommandItem{CommandCode::Move, -2147483647 - 1, 0, 0}, kGives},
    {"UnreadXOfAClickDoesNotMatter", u"<command type=\"click\" x=\"1E10\" time=\"5\"/>",
     CommandItem{CommandCode::Click, 0, 0, 5}, kGives},
};

// Values in the usual form (the marker one blank after the previous value, plain digits up to the
// quote) are read without a search; each near miss of that form must read as the search reads it.
const LineCase kUsualFormEdges[] = {
    {"NineDigits", u"<command type=\"move\" x=\"999999999\" y=\"-999999999\" time=\"0\"/>",
     CommandItem{CommandCode::Move, 999999999, -999999999, 0}, kGives},
    {"TenDigitsThatFit", u"<command type=\"move\" x=\"2147483647\" y=\"-2147483648\"/>",
     CommandItem{CommandCode::Move, 2147483647, -2147483647 - 1, 0}, kGives},
    {"TenDigitsBeyond32Bits", u"<command type=\"up\" time=\"2147483648\"/>", std::nullopt,
     LineFault::ValueOutOfRange},
    {"LeadingZeros", u"<command type=\"up\" time=\"0000000000007\"/>",
     CommandItem{CommandCode::LeftUp, 0, 0, 7}, kGives},
    {"MinusZero", u"<command type=\"move\" x=\"-0\" y=\"5\" time=\"1\"/>",
     CommandItem{CommandCode::Move, 0, 5, 1}, kGives},
    {"PlusSign", u"<command type=\"up\" time=\"+25\"/>", CommandItem{CommandCode::LeftUp, 0, 0, 25},
     kGives},
    {"SignAlone", u"<command type=\"up\" time=\"-\"/>", CommandItem{CommandCode::LeftUp, 0, 0, 0},
     kGives},
    {"EmptyValue", u"<command type=\"up\" time=\"\"/>", CommandItem{CommandCode::LeftUp, 0, 0, 0},
     kGives},
    {"BlankInsideTheDigits", u"<command type=\"up\" time=\"1 5\"/>",
     CommandItem{CommandCode::LeftUp, 0, 0, 15}, kGives},
    {"PointAfterTheDigits", u"<command type=\"up\" time=\"15.5\"/>",
     CommandItem{CommandCode::LeftUp, 0, 0, 16}, kGives},
    {"ExponentAfterTheDigits", u"<command type=\"up\" time=\"15e1\"/>",
     CommandItem{CommandCode::LeftUp, 0, 0, 150}, kGives},
    {"NoClosingQuoteAfterTheDigits", u"<command type=\"up\" time=\"25",
     CommandItem{CommandCode::LeftUp, 0, 0, 0}, kGives},
    {"NoBlankBeforeTheMarker", u"<command type=\"move\"x=\"3\"y=\"4\"time=\"5\"/>",
     CommandItem{CommandCode::Move, 3, 4, 5}, kGives},
    {"TwoBlanksBeforeTheMarker", u"<command type=\"move\"  x=\"3\"  y=\"4\"  time=\"5\"/>",
     CommandItem{CommandCode::Move, 3, 4, 5}, kGives},
    {"OtherAttributeBeforeTheMarker", u"<command type=\"up\" id=\"8\" time=\"5\"/>",
     CommandItem{CommandCode::LeftUp, 0, 0, 5}, kGives},
    {"MarkerNotAtTheLineStart", u"  <command type=\"up\" time=\"5\"/>",
     CommandItem{CommandCode::LeftUp, 0, 0, 5}, kGives},
    {"BrokenMarkerBeforeTheMarker", u"<command typ<command type=\"down\"/>",
     CommandItem{CommandCode::LeftDown, 0, 0, 0}, kGives},
};

}  // namespace
}  // namespace kursomat::test
