// Start-up: the three messages, the order in which the files are looked for, a second copy.

#include <optional>
#include <string>

#include "fakes/case_name.h"
#include "kursomat_test.h"
#include "message_box_reader.h"
#include "pack_text.h"
#include "process_windows.h"
#include "program_process.h"
#include "tray_icon_probe.h"
#include "wait_until.h"

namespace kursomat::e2e {
namespace {

constexpr std::wstring_view kTitle = L"Курсомат";
constexpr std::wstring_view kNoSettingsFile = L"Не обнаружен файл с настройками.";
constexpr std::wstring_view kNoPackFile = L"Не обнаружен файл data.xml.";
constexpr std::wstring_view kNoSettings = L"Не обнаружены данные в файле INI.txt.";

enum class Entry { Missing, File, Folder };

struct StartupCase {
    const char* name;
    Entry settings;
    std::string_view settingsText;
    Entry pack;
    std::wstring_view message;
};

const StartupCase kStartupCases[] = {
    {"BothFilesMissing", Entry::Missing, "", Entry::Missing, kNoSettingsFile},
    {"SettingsFileMissing", Entry::Missing, "", Entry::File, kNoSettingsFile},
    {"SettingsFileIsAFolder", Entry::Folder, "", Entry::File, kNoSettingsFile},
    {"PackFileMissing", Entry::File, "5\r\n60\r\n", Entry::Missing, kNoPackFile},
    {"PackFileIsAFolder", Entry::File, "5\r\n60\r\n", Entry::Folder, kNoPackFile},
    {"SettingsWithLfLineEnds", Entry::File, "5\n60\n", Entry::File, kNoSettings},
    {"SettingsWithAZeroWait", Entry::File, "5\r\n0\r\n", Entry::File, kNoSettings},
};

class StartupMessageTest : public KursomatTest, public ::testing::WithParamInterface<StartupCase> {
protected:
    void Place(std::string_view name, Entry entry, std::string_view text) const {
        if (entry == Entry::File) WriteBeside(name, text);
        if (entry == Entry::Folder) Folder().MakeSubfolder(name);
    }
};

TEST_P(StartupMessageTest, ShowsItsMessageWithoutATrayIconAndEnds) {
    const StartupCase& c = GetParam();
    Place("INI.txt", c.settings, c.settingsText);
    Place("data.xml", c.pack, Pack(1, {Click()}));
    Launch();

    const MessageBoxView box = WaitForMessageBox(ProcessId(), kAppears);
    ASSERT_NE(box.window, nullptr) << "no message";
    EXPECT_EQ(box.title, kTitle);
    EXPECT_EQ(box.text, c.message);
    EXPECT_TRUE(box.hasOkButton);
    EXPECT_TRUE(box.topmost) << "a system-modal box stays above all windows";
    ASSERT_NE(MainWindow(), nullptr);
    EXPECT_FALSE(TrayIconPresent(MainWindow())) << "the icon shows only after start-up passed";

    PressOk(box);
    EXPECT_TRUE(Process().WaitForExit(kAppears)) << "the program goes on after its message";
}

INSTANTIATE_TEST_SUITE_P(Files, StartupMessageTest, ::testing::ValuesIn(kStartupCases),
                         test::CaseName());

using StartupTest = KursomatTest;

TEST_F(StartupTest, ASecondCopyEndsSilentlyAndLeavesTheFirstOneItsIcon) {
    LaunchStopped(Settings("5", "60"), Pack(1, {Click()}));

    const ProgramProcess second(Folder().Program());
    bool secondShowedAWindow = false;
    const bool secondEnded = WaitUntil(
        [&] {
            for (HWND window : TopLevelWindowsOf(second.Id())) {
                secondShowedAWindow = secondShowedAWindow || IsWindowVisible(window);
            }
            return !second.IsRunning();
        },
        kAppears);

    EXPECT_TRUE(secondEnded);
    EXPECT_FALSE(secondShowedAWindow) << "the second copy ends without a message";
    EXPECT_TRUE(Process().IsRunning());
    EXPECT_TRUE(TrayIconPresent(MainWindow())) << "the first copy's icon stays";
}

}  // namespace
}  // namespace kursomat::e2e
