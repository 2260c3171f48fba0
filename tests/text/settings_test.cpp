/*
 * Checks how ParseSettings takes the repeat and wait times from the first two lines of the decoded
 * text, and when Accepted() agrees to the pair. A value that cannot be read is expected as 0,
 * which also makes the pair refused.
 */
#include "text/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "text/code_page.h"

namespace kursomat::test {
namespace {

// INI.txt as its bytes, decoded the way the program reads files.
struct SettingsCase {
    const char* name;
    std::string fileBytes;
    float repeatSeconds;
    float waitSeconds;
    bool accepted;
};

class ParseSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ParseSettingsTest, ReadsBothValuesAndDecides) {
    const SettingsCase& c = GetParam();
    const Settings settings = ParseSettings(SingleByteCodePage::Windows1251().Decode(c.fileBytes));
    // Exact comparison works here because the expected values, such as 0.5 and 2.5, have exact
    // binary forms.
    EXPECT_EQ(settings.repeatSeconds, c.repeatSeconds);
    EXPECT_EQ(settings.waitSeconds, c.waitSeconds);
    EXPECT_EQ(settings.Accepted(), c.accepted);
}

// Lines end at CR LF only, and without a second line both values are 0, even for "5". Refusal
// hangs on a zero, not on the sign: -5 passes. 1E-50 is below the smallest float and turns into 0.
// The byte order mark decodes to three characters before the 5, so only the 60 is read.
const SettingsCase kSettingsCases[] = {
    {"WholeSeconds", "5\r\n60\r\n", 5.0f, 60.0f, true},
    {"CommaSeparator", "0,5\r\n30", 0.5f, 30.0f, true},
    {"PointSeparator", "0.5\r\n30", 0.5f, 30.0f, true},
    {"ThirdLineIgnored", "2.5\r\n1,5\r\nanything", 2.5f, 1.5f, true},
    {"TextAfterTheNumbers", "5 s\r\n60 s", 5.0f, 60.0f, true},
    {"SecondCommaEndsTheNumber", "1,5,3\r\n2", 1.5f, 2.0f, true},
    {"NegativeRepeatPasses", "-5\r\n10", -5.0f, 10.0f, true},
    {"SecondLineEmpty", "5\r\n", 5.0f, 0.0f, false},
    {"LfOnlyIsOneLine", "5\n60", 0.0f, 0.0f, false},
    {"CrOnlyIsOneLine", "5\r60", 0.0f, 0.0f, false},
    {"SingleLine", "5", 0.0f, 0.0f, false},
    {"ZeroWait", "5\r\n0", 5.0f, 0.0f, false},
    {"ZeroRepeat", "0\r\n5", 0.0f, 5.0f, false},
    {"NoNumber", "abc\r\n5", 0.0f, 5.0f, false},
    {"TooSmallForSinglePrecision", "1E-50\r\n5", 0.0f, 5.0f, false},
    {"EmptyFile", "", 0.0f, 0.0f, false},
    {"ByteOrderMarkHidesTheFirstValue",
     "\xEF\xBB\xBF"
     "5\r\n60",
     0.0f, 60.0f, false},
};

INSTANTIATE_TEST_SUITE_P(IniFiles, ParseSettingsTest, ::testing::ValuesIn(kSettingsCases),
                         CaseName());

}  // namespace
}  // namespace kursomat::test
