/*
 * Checks how the tools' text records are put together: fields joined by tabs and closed by one LF,
 * and integers turned into decimal digits. The records go through a string stream, so their bytes
 * are compared exactly.
 */
#include "kursomat_check/text_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

namespace kursomat::test {
namespace {

using check::DecimalText;
using check::WriteTsvRecord;

std::string Record(std::initializer_list<std::string_view> fields) {
    std::ostringstream out;
    WriteTsvRecord(out, fields);
    return out.str();
}

TEST(WriteTsvRecordTest, JoinsTheFieldsWithTabsAndEndsWithLf) {
    EXPECT_EQ(Record({"id"}), "id\n");
    EXPECT_EQ(Record({"cmd", "1", "-2"}), "cmd\t1\t-2\n");
    EXPECT_EQ(Record({"", "x", ""}), "\tx\t\n");
    // Empty fields keep their tabs, and a record with no fields is still a line.
    EXPECT_EQ(Record({}), "\n");
}

TEST(WriteTsvRecordTest, WritesARecordLongerThanItsSmallBuffer) {
    // The short fields on both sides show that the order holds around the long one.
    const std::string longField(300, 'a');
    EXPECT_EQ(Record({"message", longField, "z"}), "message\t" + longField + "\tz\n");
}

// The smallest int64 and the largest uint64 both need 20 characters, one of them for the sign in
// the first.
TEST(DecimalTextTest, HoldsTheDigitsOfEveryIntegerWidth) {
    EXPECT_EQ(std::string_view(DecimalText(0)), "0");
    EXPECT_EQ(std::string_view(DecimalText(std::numeric_limits<std::int32_t>::min())),
              "-2147483648");
    EXPECT_EQ(std::string_view(DecimalText(std::numeric_limits<std::int64_t>::min())),
              "-9223372036854775808");
    EXPECT_EQ(std::string_view(DecimalText(std::numeric_limits<std::uint64_t>::max())),
              "18446744073709551615");
}

}  // namespace
}  // namespace kursomat::test
