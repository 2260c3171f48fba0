/*
 * Runs ParseCommandLine on single lines and compares both the record and the fault in every case,
 * so a rejected line must also report the expected reason. Three tables share the one test body.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"
#include "command_file_cases.h"
#include "command_item_printer.h"
#include "pack/command_file.h"

namespace kursomat::test {
namespace {

class ParseCommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseCommandLineTest, GivesTheRecordOrTheFault) {
    const LineCase& c = GetParam();
    const ParsedLine parsed = ParseCommandLine(c.line);
    EXPECT_EQ(parsed.command, c.expected);
    EXPECT_EQ(parsed.fault, c.fault);
}

// The first argument prefixes the test names, which keeps the tables apart in a report even if two
// of them use the same case name.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ParseCommandLineTest, ::testing::ValuesIn(kWorkedExamples),
                         CaseName());
INSTANTIATE_TEST_SUITE_P(UsualFormEdges, ParseCommandLineTest, ::testing::ValuesIn(kUsualFormEdges),
                         CaseName());
INSTANTIATE_TEST_SUITE_P(OutOfRange, ParseCommandLineTest, ::testing::ValuesIn(kOutOfRange),
                         CaseName());

}  // namespace
}  // namespace kursomat::test
