// Start-up's check of the program's folder: INI.txt, then data.xml, must be there; INI.txt must
// give two non-zero values (read as they come, even when refused); data.xml is only looked for.

#include "run/start_up_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"
#include "fake_files.h"
#include "pack/pack_file_reader.h"
#include "text/settings.h"
#include "text/user_texts.h"
#include "written_files.h"

namespace kursomat::test {
namespace {

using ::testing::ElementsAre;

enum class FileState { Missing, Unreadable, Present };

struct FolderCase {
    const char* name;
    FileState settingsFile;
    std::string settings;
    FileState packFile;
    std::u16string_view refusal;  // empty: start-up goes on
    float repeatSeconds;
    float waitSeconds;
};

void PutFile(FakeFiles& files, std::u16string_view name, FileState state, std::string bytes) {
    if (state == FileState::Present) files.Put(name, std::move(bytes));
    if (state == FileState::Unreadable) files.Put(name, std::nullopt);
}

class StartUpFilesTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(StartUpFilesTest, GivesTheSettingsOrTheRefusal) {
    const FolderCase& c = GetParam();
    FakeFiles files;
    PutFile(files, kSettingsFileName, c.settingsFile, c.settings);
    PutFile(files, kPackFileName, c.packFile, Pack(1));

    const StartUpFiles checked =
        CheckStartUpFiles(files, files.folder, SingleByteCodePage::Windows1251());

    EXPECT_EQ(std::u16string(checked.refusal), std::u16string(c.refusal));
    EXPECT_EQ(checked.settings.repeatSeconds, c.repeatSeconds);
    EXPECT_EQ(checked.settings.waitSeconds, c.waitSeconds);
}

constexpr std::u16string_view kGoesOn;
constexpr std::u16string_view kSettingsMissing = texts::kSettingsFileMissing;
constexpr std::u16string_view kPackMissing = texts::kPackFileMissing;
constexpr std::u16string_view kNoSettings = texts::kSettingsUnreadable;
constexpr FileState kPresent = FileState::Present;

INSTANTIATE_TEST_SUITE_P(Files, StartUpFilesTest,
                         ::testing::Values(FolderCase{"BothMissing", FileState::Missing, "",
                                                      FileState::Missing, kSettingsMissing, 0, 0},
                                           FolderCase{"PackFileMissing", kPresent, "5\r\n60\r\n",
                                                      FileState::Missing, kPackMissing, 0, 0},
                                           // Read as empty.
                                           FolderCase{"SettingsUnreadable", FileState::Unreadable,
                                                      "", kPresent, kNoSettings, 0, 0},
                                           FolderCase{"PackFileUnreadableStillExists", kPresent,
                                                      "5\r\n60\r\n", FileState::Unreadable, kGoesOn,
                                                      5, 60}),
                         CaseName());

// Refused settings are given as read.
INSTANTIATE_TEST_SUITE_P(
    Settings, StartUpFilesTest,
    ::testing::Values(
        FolderCase{"WholeNumbers", kPresent, "5\r\n60\r\n", kPresent, kGoesOn, 5, 60},
        FolderCase{"DecimalComma", kPresent, "0,5\r\n30", kPresent, kGoesOn, 0.5f, 30},
        FolderCase{"ThirdLineIgnored", kPresent, "2.5\r\n1,5\r\nanything", kPresent, kGoesOn, 2.5f,
                   1.5f},
        FolderCase{"TextAfterNumbers", kPresent, "5 s\r\n60 s", kPresent, kGoesOn, 5, 60},
        FolderCase{"SecondCommaEndsNumber", kPresent, "1,5,3\r\n2", kPresent, kGoesOn, 1.5f, 2},
        FolderCase{"NegativePeriod", kPresent, "-5\r\n10", kPresent, kGoesOn, -5, 10},
        FolderCase{"SecondLineEmpty", kPresent, "5\r\n", kPresent, kNoSettings, 5, 0},
        FolderCase{"LineFeedsOnly", kPresent, "5\n60", kPresent, kNoSettings, 0, 0},
        FolderCase{"ZeroWait", kPresent, "5\r\n0", kPresent, kNoSettings, 5, 0},
        FolderCase{"Empty", kPresent, "", kPresent, kNoSettings, 0, 0},
        FolderCase{"ByteOrderMark", kPresent,
                   "\xEF\xBB\xBF"
                   "5\r\n60",
                   kPresent, kNoSettings, 0, 60}),
    CaseName());

TEST(StartUpFilesOrderTest, LooksForBothFilesThenReadsOnlyTheSettings) {
    Journal journal;
    FakeFiles files{journal};
    files.Put(kSettingsFileName, "5\r\n60\r\n");
    files.Put(kPackFileName, Pack(1));

    CheckStartUpFiles(files, files.folder, SingleByteCodePage::Windows1251());

    EXPECT_THAT(journal, ElementsAre("exists INI.txt", "exists data.xml", "read INI.txt"));
}

TEST(StartUpFilesOrderTest, LooksNoFurtherThanAMissingSettingsFile) {
    Journal journal;
    FakeFiles files{journal};
    files.Put(kPackFileName, Pack(1));

    CheckStartUpFiles(files, files.folder, SingleByteCodePage::Windows1251());

    EXPECT_THAT(journal, ElementsAre("exists INI.txt"));
}

}  // namespace
}  // namespace kursomat::test
