// Start-up: the single-instance test, the folder's check (its rules in tests/run) told to the user
// or taken as the settings, and the tray icon shown only once everything passed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "case_name.h"
#include "run_controller_harness.h"
#include "text/settings.h"
#include "text/user_texts.h"

namespace kursomat::test {
namespace {

using ::testing::ElementsAre;

// Unreadable means that the file is there but its bytes cannot be had. The start-up checks tell
// this apart from Missing: an absent data.xml is refused, an unreadable one is accepted.
enum class FileState { Missing, Unreadable, Present };

// One start-up and its expected outcome. The two seconds fields are also checked when start-up is
// refused, so they state how far reading got: "5\r\n" is refused but still leaves 5 and 0.
struct StartUpCase {
    const char* name;
    FileState settingsFile;
    std::string settings;
    FileState packFile;
    std::optional<std::u16string_view> message;  // nullopt: start-up accepted
    float repeatSeconds;
    float waitSeconds;
};

// Missing puts nothing, so it relies on the fixture's file list being empty at the start of the
// test. Unreadable stores an entry without bytes, which is not the same as a Present file with an
// empty string.
void PutFile(FakeFiles& files, std::u16string_view name, FileState state, std::string bytes) {
    if (state == FileState::Present) files.Put(name, std::move(bytes));
    if (state == FileState::Unreadable) files.Put(name, std::nullopt);
}

class StartUpTest : public ::testing::TestWithParam<StartUpCase>, public RunControllerHarness {};

TEST_P(StartUpTest, ReportsOrShowsTheIcon) {
    const StartUpCase& c = GetParam();
    PutFile(files, kSettingsFileName, c.settingsFile, c.settings);
    PutFile(files, kPackFileName, c.packFile, Pack(1));

    const bool accepted = controller.StartUp();

    EXPECT_EQ(accepted, !c.message.has_value());
    // Comparing the whole list also catches a second message: with both files missing, only the
    // one about the settings file may appear.
    std::vector<std::u16string> expectedMessages;
    if (c.message) expectedMessages.emplace_back(*c.message);
    EXPECT_EQ(messageBoxes.shown, expectedMessages);
    EXPECT_EQ(messageBoxes.titles,
              std::vector<std::u16string>(expectedMessages.size(), u"Курсомат"));
    // Exact comparison of floats works here because the fractions used, 0.5, 1.5 and 2.5, have
    // exact binary forms.
    EXPECT_EQ(AcceptedSettings().repeatSeconds, c.repeatSeconds);
    EXPECT_EQ(AcceptedSettings().waitSeconds, c.waitSeconds);
    // The icon object is set up in every case that gets past the single-instance test.
    EXPECT_EQ(Tray().owner, FakeMainWindow::kHandle);
    EXPECT_EQ(Tray().picture, kStoppedIcon);
    EXPECT_EQ(Tray().tip, texts::kTipStopped);
    // Matching on the prefix counts every kind of tray call, so a refused start-up may not even
    // add an icon and take it away again.
    const auto trayCalls = std::count_if(
        journal.begin(), journal.end(), [](const std::string& e) { return e.starts_with("tray"); });
    const auto destructions = std::count(journal.begin(), journal.end(), "window destroy");
    if (accepted) {
        // The icon comes last, after every check.
        EXPECT_EQ(trayCalls, 1);
        EXPECT_EQ(journal.back(), "tray add stopped");
        EXPECT_EQ(destructions, 0);
    } else {
        EXPECT_EQ(trayCalls, 0);
        EXPECT_EQ(destructions, 1);
        EXPECT_EQ(journal.back(), "window destroy");
    }
}

constexpr std::u16string_view kSettingsMissing = texts::kSettingsFileMissing;
constexpr std::u16string_view kPackMissing = texts::kPackFileMissing;
constexpr std::u16string_view kNoSettings = texts::kSettingsUnreadable;
constexpr FileState kPresent = FileState::Present;

// The checks run in a fixed order. PackFileMissing expects 0 and 0 although INI.txt holds 5 and
// 60, because the settings are read only after both files were found to exist.
INSTANTIATE_TEST_SUITE_P(Files, StartUpTest,
                         ::testing::Values(StartUpCase{"BothMissing", FileState::Missing, "",
                                                       FileState::Missing, kSettingsMissing, 0, 0},
                                           StartUpCase{"PackFileMissing", kPresent, "5\r\n60\r\n",
                                                       FileState::Missing, kPackMissing, 0, 0},
                                           StartUpCase{"SettingsUnreadable", FileState::Unreadable,
                                                       "", kPresent, kNoSettings, 0, 0},
                                           StartUpCase{"PackFileUnreadableStillExists", kPresent,
                                                       "5\r\n60\r\n", FileState::Unreadable,
                                                       std::nullopt, 5, 60}),
                         CaseName());

class StartUpOrderTest : public ::testing::Test, public RunControllerHarness {};

// Both files are present and valid, so the other copy is the one thing that can make this start-up
// fail.
TEST_F(StartUpOrderTest, SecondCopyEndsSilently) {
    singleInstance.anotherCopy = true;
    files.Put(kSettingsFileName, "5\r\n60\r\n");
    WritePack(Pack(1));

    EXPECT_FALSE(controller.StartUp());

    // No message, nothing read, no icon: only the window goes.
    EXPECT_THAT(journal, ElementsAre("window destroy"));
}

TEST_F(StartUpOrderTest, AcceptedStartUpChecksBeforeItShowsTheStoppedIcon) {
    files.Put(kSettingsFileName, "5\r\n60\r\n");
    WritePack(Pack(1));
    pump.AtPump(1, [this] { journal.push_back("pump"); });

    ASSERT_TRUE(controller.StartUp());

    // data.xml is only tested for existence, never read, at start-up.
    EXPECT_THAT(journal, ElementsAre("window hide", "pump", "exists INI.txt", "exists data.xml",
                                     "read INI.txt", "tray add stopped"));
    EXPECT_EQ(pump.pumps, 1);
    EXPECT_EQ(Tray().Record().owner, FakeMainWindow::kHandle);
    EXPECT_EQ(TrayMenu(), TrayMenuShowing(u"Старт"));
    EXPECT_FALSE(Running());
    // No pack taken: the first run cannot time out before its first one.
    PackWatch watch = Watch();
    EXPECT_EQ(watch.LastPackId(), 0);
    EXPECT_FALSE(
        watch.Decide({PackFileReading::Outcome::Unreadable, {}}, clock.now + 1e6, 10, false)
            .timedOut);
    EXPECT_EQ(repeatTimer.Interval(), 0u);
}

// The handler for a new taskbar can run while the message box is open, before start-up has been
// accepted. It must not show the icon then, since the program is about to end.
TEST_F(StartUpOrderTest, TaskbarRestartDuringTheStartUpMessageShowsNoIcon) {
    // With data.xml in place, INI.txt is the only file missing, so exactly one message opens and
    // the hook below runs inside it.
    WritePack(Pack(1));
    messageBoxes.whileShown = [this] { controller.TaskbarCreated(); };

    EXPECT_FALSE(controller.StartUp());

    EXPECT_THAT(messageBoxes.shown, ElementsAre(texts::kSettingsFileMissing));
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(),
                             [](const std::string& e) { return e.starts_with("tray"); }));
}

}  // namespace
}  // namespace kursomat::test
