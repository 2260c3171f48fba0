// status.txt read back as a writer reads it: what the program writes reads as it was meant, and a
// text it never writes (a writer's empty file, anything else) reads as no status.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"
#include "run/run_status.h"

namespace kursomat::test {
namespace {

RunStatus Status(bool runOn, std::uint64_t starts, std::optional<std::int32_t> taken,
                 std::optional<std::int32_t> played, std::optional<RunEnd> ended) {
    return RunStatus{runOn, starts, taken, played, ended};
}

struct WrittenCase {
    const char* name;
    RunStatus status;
};

const WrittenCase kWritten[] = {
    {"program_start", Status(false, 0, std::nullopt, std::nullopt, std::nullopt)},
    {"run_on", Status(true, 3, 17, 16, std::nullopt)},
    {"negative_ids", Status(true, 1, -5, -2147483647 - 1, std::nullopt)},
    {"alt_x", Status(false, 12, 8, 7, RunEnd::AltX)},
    {"refused", Status(false, 2, 9, std::nullopt, RunEnd::Refused)},
    {"every_other_end", Status(false, 4, 1, 1, RunEnd::Error)},
};

class StatusTextReadingTest : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(StatusTextReadingTest, ReadsBackWhatTheProgramWrites) {
    const RunStatus& written = GetParam().status;
    const std::optional<RunStatus> read = ParseStatusText(StatusText(written));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->runOn, written.runOn);
    EXPECT_EQ(read->starts, written.starts);
    EXPECT_EQ(read->taken, written.taken);
    EXPECT_EQ(read->played, written.played);
    EXPECT_EQ(read->ended, written.ended);
}

INSTANTIATE_TEST_SUITE_P(Written, StatusTextReadingTest, ::testing::ValuesIn(kWritten), CaseName());

TEST(StatusTextReadingTest, EveryEndReadsAsItsName) {
    for (const RunEnd end : {RunEnd::Stop, RunEnd::AltX, RunEnd::Timeout, RunEnd::Close,
                             RunEnd::Error, RunEnd::Refused}) {
        const std::optional<RunStatus> read =
            ParseStatusText(StatusText(Status(false, 1, std::nullopt, std::nullopt, end)));
        ASSERT_TRUE(read) << RunEndName(end);
        EXPECT_EQ(read->ended, end) << RunEndName(end);
    }
}

struct ForeignCase {
    const char* name;
    const char* text;
};

const ForeignCase kForeign[] = {
    {"empty", ""},
    {"a_writers_note", "please write the status here\r\n"},
    {"no_ended", "run=on\r\nstart=1\r\ntaken=-\r\nplayed=-\r\n"},
    {"run_neither_on_nor_off", "run=yes\r\nstart=1\r\ntaken=-\r\nplayed=-\r\nended=-\r\n"},
    {"start_not_a_number", "run=on\r\nstart=x\r\ntaken=-\r\nplayed=-\r\nended=-\r\n"},
    {"taken_beyond_32_bits", "run=on\r\nstart=1\r\ntaken=2147483648\r\nplayed=-\r\nended=-\r\n"},
    {"unknown_end", "run=off\r\nstart=1\r\ntaken=-\r\nplayed=-\r\nended=crash\r\n"},
};

class ForeignStatusTextTest : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignStatusTextTest, ReadsAsNoStatus) {
    EXPECT_FALSE(ParseStatusText(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Foreign, ForeignStatusTextTest, ::testing::ValuesIn(kForeign), CaseName());

}  // namespace
}  // namespace kursomat::test
