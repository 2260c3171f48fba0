// status.txt seen by a writer of data.xml: a writer that writes the next pack only once the one
// before is taken loses none, and the status tells how each run ended.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "button_recorder.h"
#include "fakes/case_name.h"
#include "focus_window.h"
#include "key_injector.h"
#include "kursomat_test.h"
#include "message_box_reader.h"
#include "pack_text.h"
#include "status_file_reader.h"
#include "tray_callback.h"
#include "wait_until.h"

namespace kursomat::e2e {
namespace {

using ::testing::ElementsAreArray;

constexpr const char* kStatus = "status.txt";

bool RunIsOnAndTook(const StatusFields& fields, const std::string& start, const std::string& id) {
    return fields.contains("start") && fields.at("start") == start && fields.contains("taken") &&
           fields.at("taken") == id;
}

class StatusFileTest : public KursomatTest {
protected:
    std::optional<StatusFields> WaitForStatus(
        const std::function<bool(const StatusFields&)>& wanted,
        const std::function<void(const std::string&)>& seen = nullptr) const {
        return e2e::WaitForStatus(Folder().PathOf(kStatus), wanted, kPlays, seen);
    }
};

TEST_F(StatusFileTest, WriterFollowingTheRuleDeliversAHundredPacksEachPlayedOnceInOrder) {
    constexpr int kPacks = 100;
    WriteBeside(kStatus, "");
    LaunchStopped(Settings("0.1", "60"), Pack(0, {}));
    ASSERT_TRUE(WaitForStatus([](const StatusFields& f) { return f.contains("run"); }))
        << "the program did not write the status at start";
    const ButtonRecorder buttons;
    StartRunPastCountdown();

    std::vector<ButtonEvent> expected;
    // `played` may only name the pack taken or the one before it, and only once it has played.
    std::vector<std::string> wrongStatuses;
    std::string lastPlayed = "-";
    const auto check = [&](const std::string& text) {
        const StatusFields fields = ParseStatus(text);
        if (!fields.contains("taken") || !fields.contains("played")) {
            wrongStatuses.push_back(text);
            return;
        }
        const std::string& taken = fields.at("taken");
        const std::string& played = fields.at("played");
        const std::string before =
            taken == "-" || taken == "1" ? "-" : std::to_string(std::stoi(taken) - 1);
        if (played != taken && played != before) wrongStatuses.push_back(text);
        if (played != lastPlayed && played != "-") {
            lastPlayed = played;
            if (!buttons.WaitForCount(2 * std::stoul(played), 1s)) {
                wrongStatuses.push_back("played before its click: " + text);
            }
        }
    };
    for (int id = 1; id <= kPacks; ++id) {
        const ScreenPoint at{100 + (id % 10) * 40, 100 + (id / 10) * 30};
        expected.push_back({ButtonAction::LeftDown, at});
        expected.push_back({ButtonAction::LeftUp, at});
        ASSERT_TRUE(ReplaceByRename(Folder().PathOf("data.xml"), ClickPack(id, at)));
        ASSERT_TRUE(WaitForStatus(
            [&](const StatusFields& f) { return RunIsOnAndTook(f, "1", std::to_string(id)); },
            check))
            << "pack " << id << " was not taken";
    }
    ASSERT_TRUE(WaitForStatus(
        [](const StatusFields& f) { return f.contains("played") && f.at("played") == "100"; },
        check));

    ASSERT_TRUE(buttons.WaitForCount(expected.size(), kPlays));
    LetTimePass(kSeveralTicks);
    EXPECT_THAT(buttons.Events(), ElementsAreArray(expected));
    EXPECT_THAT(wrongStatuses, ElementsAreArray(std::vector<std::string>{}));
}

// ---- how a run ended ---------------------------------------------------------------------------

struct RunEndCase {
    const char* name;
    const char* waitSeconds;
    // Ends the run of the program with this main window and process; status.txt is at `status`.
    void (*end)(HWND mainWindow, DWORD processId, const std::filesystem::path& status);
    const char* ended;
};

class StatusOfARunEndTest : public StatusFileTest,
                            public ::testing::WithParamInterface<RunEndCase> {};

TEST_P(StatusOfARunEndTest, SaysHowTheRunEnded) {
    const ScreenPoint a{150, 150};
    WriteBeside(kStatus, "");
    LaunchStopped(Settings("0.1", GetParam().waitSeconds), ClickPack(1, a));
    StartRunPastCountdown();
    ASSERT_TRUE(WaitForStatus([](const StatusFields& f) {
        return f.contains("played") && f.at("played") == "1";
    })) << "pack 1 never played";

    GetParam().end(MainWindow(), ProcessId(), Folder().PathOf(kStatus));

    ASSERT_TRUE(WaitForStatus(
        [](const StatusFields& f) { return f.contains("run") && f.at("run") == "off"; }));
    EXPECT_EQ(ReadStatusText(Folder().PathOf(kStatus)),
              std::string("run=off\r\nstart=1\r\ntaken=1\r\nplayed=1\r\nended=") +
                  GetParam().ended + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    EndToEnd, StatusOfARunEndTest,
    ::testing::Values(
        RunEndCase{"Stop", "60",
                   [](HWND mainWindow, DWORD, const std::filesystem::path&) {
                       DoubleClickTrayIcon(mainWindow);
                   },
                   "stop"},
        RunEndCase{"AltX", "60",
                   [](HWND, DWORD, const std::filesystem::path&) {
                       const FocusWindow front(kFocusWindowPlace);
                       ASSERT_TRUE(front.TakeFocus(kAppears));
                       TypeAltX();
                   },
                   "alt-x"},
        // Written before the message: a writer learns of the timeout while the message waits.
        RunEndCase{"Timeout", "1",
                   [](HWND, DWORD processId, const std::filesystem::path& status) {
                       const MessageBoxView box = WaitForMessageBox(processId, kAppears);
                       ASSERT_NE(box.window, nullptr) << "no timeout message";
                       const std::optional<StatusFields> fields = e2e::WaitForStatus(
                           status,
                           [](const StatusFields& f) {
                               return f.contains("ended") && f.at("ended") == "timeout";
                           },
                           kPlays);
                       EXPECT_TRUE(fields) << "the timeout was not written under its message";
                       PressOk(box);
                   },
                   "timeout"}),
    test::CaseName());

}  // namespace
}  // namespace kursomat::e2e
