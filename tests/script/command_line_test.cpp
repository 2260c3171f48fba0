#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"
#include "command_item_printer.h"
#include "script/command_file.h"

namespace kursomat::test {
namespace {

struct LineCase {
    const char* name;
    std::u16string_view line;
    std::optional<CommandItem> expected;
    LineFault fault;
};

class ParseCommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseCommandLineTest, GivesTheRecordOrTheFault) {
    const LineCase& c = GetParam();
    const ParsedLine parsed = ParseCommandLine(c.line);
    EXPECT_EQ(parsed.command, c.expected);
    EXPECT_EQ(parsed.fault, c.fault);
}

constexpr LineFault kGives = LineFault::None;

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

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ParseCommandLineTest, ::testing::ValuesIn(kWorkedExamples),
                         CaseName());
INSTANTIATE_TEST_SUITE_P(UsualFormEdges, ParseCommandLineTest, ::testing::ValuesIn(kUsualFormEdges),
                         CaseName());
INSTANTIATE_TEST_SUITE_P(OutOfRange, ParseCommandLineTest, ::testing::ValuesIn(kOutOfRange),
                         CaseName());

}  // namespace
}  // namespace kursomat::test
