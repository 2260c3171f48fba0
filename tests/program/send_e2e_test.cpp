// kursomat-check send against the real program: packs sent by one send each and by one send of
// them all, every one played in order and none lost; Alt+X during a long pack; and no program.

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "button_recorder.h"
#include "check_tool_process.h"
#include "focus_window.h"
#include "key_injector.h"
#include "kursomat_test.h"
#include "pack_text.h"
#include "program_folder.h"
#include "status_file_reader.h"

namespace kursomat::e2e {
namespace {

using ::testing::ElementsAreArray;

constexpr std::chrono::milliseconds kSendEnds = 30s;
constexpr int kPacks = 5;

class SendToProgramTest : public KursomatTest {
protected:
    std::filesystem::path ProgramFolderPath() const { return Folder().Program().parent_path(); }

    // `kursomat-check send ARGUMENTS... --folder FOLDER --format tsv`, from the program's folder.
    std::unique_ptr<CheckToolProcess> Send(std::vector<std::wstring> arguments) const {
        arguments.insert(arguments.begin(), L"send");
        arguments.insert(arguments.end(),
                         {L"--folder", ProgramFolderPath().wstring(), L"--format", L"tsv"});
        return std::make_unique<CheckToolProcess>(OwnFolder() / L"kursomat-check.exe", arguments,
                                                  ProgramFolderPath());
    }

    // Packs 1 to kPacks in p1.xml..., each clicking at its own place; their clicks, in order.
    std::vector<ButtonEvent> WritePacks() const {
        std::vector<ButtonEvent> clicks;
        for (int id = 1; id <= kPacks; ++id) {
            const ScreenPoint at{100 + id * 60, 200};
            WriteBeside("p" + std::to_string(id) + ".xml", ClickPack(id, at));
            clicks.push_back({ButtonAction::LeftDown, at});
            clicks.push_back({ButtonAction::LeftUp, at});
        }
        return clicks;
    }

    // Nothing of send's own stays beside the program.
    void ExpectNothingOfSendsLeft() const {
        EXPECT_FALSE(Folder().Exists("data.xml.send"));
        EXPECT_FALSE(Folder().Exists("data.xml.send-lock"));
    }
};

TEST_F(SendToProgramTest, FiveSendsOneAfterAnotherPlayEveryPackInOrder) {
    // No status.txt: the first send asks for it, and the run's next tick writes it.
    LaunchStopped(Settings("0.1", "60"), Pack(0, {}));
    const std::vector<ButtonEvent> clicks = WritePacks();
    const ButtonRecorder buttons;
    StartRunPastCountdown();
    for (int id = 1; id <= kPacks; ++id) {
        const std::wstring pack = L"p" + std::to_wstring(id) + L".xml";
        const auto send = Send({pack, L"--wait", L"played"});
        ASSERT_TRUE(send->Started());
        EXPECT_EQ(send->WaitForExit(kSendEnds), 0u) << send->Output() << send->Errors();
        EXPECT_EQ(send->Output(),
                  "played\tp" + std::to_string(id) + ".xml\t" + std::to_string(id) + "\t1\n");
    }
    EXPECT_TRUE(buttons.WaitForCount(clicks.size(), kPlays));
    EXPECT_THAT(buttons.Events(), ElementsAreArray(clicks));
    ExpectNothingOfSendsLeft();
}

TEST_F(SendToProgramTest, OneSendOfFivePacksPlaysEveryPackInOrder) {
    WriteBeside("status.txt", "");
    LaunchStopped(Settings("0.1", "60"), Pack(0, {}));
    const std::vector<ButtonEvent> clicks = WritePacks();
    const ButtonRecorder buttons;
    StartRunPastCountdown();
    const auto send =
        Send({L"p1.xml", L"p2.xml", L"p3.xml", L"p4.xml", L"p5.xml", L"--wait", L"played"});
    ASSERT_TRUE(send->Started());
    EXPECT_EQ(send->WaitForExit(kSendEnds), 0u) << send->Output() << send->Errors();
    std::string expected;
    for (int id = 1; id <= kPacks; ++id) {
        expected += "played\tp" + std::to_string(id) + ".xml\t" + std::to_string(id) + "\t1\n";
    }
    EXPECT_EQ(send->Output(), expected);
    EXPECT_TRUE(buttons.WaitForCount(clicks.size(), kPlays));
    EXPECT_THAT(buttons.Events(), ElementsAreArray(clicks));
    ExpectNothingOfSendsLeft();
}

TEST_F(SendToProgramTest, AltXDuringALongPackEndsTheSendWithTheRun) {
    WriteBeside("status.txt", "");
    LaunchStopped(Settings("0.1", "60"), Pack(0, {}));
    WriteBeside("long.xml", Pack(1, {Move(200, 300, 0), Move(600, 300, 8000)}));
    const FocusWindow front(kFocusWindowPlace);
    StartRunPastCountdown();
    const auto send = Send({L"long.xml", L"--wait", L"played"});
    ASSERT_TRUE(send->Started());
    ASSERT_TRUE(WaitForStatus(
        Folder().PathOf("status.txt"),
        [](const StatusFields& f) { return f.contains("taken") && f.at("taken") == "1"; }, kPlays))
        << "the long pack was not taken";
    ASSERT_TRUE(front.TakeFocus(kAppears));
    TypeAltX();
    EXPECT_EQ(send->WaitForExit(kSendEnds), 4u) << send->Output() << send->Errors();
    EXPECT_EQ(send->Output(), "ended\tlong.xml\t1\talt-x\n");
}

TEST_F(SendToProgramTest, NoProgramRunningLeavesDataXmlUntouched) {
    WriteBeside("INI.txt", Settings("0.1", "60"));
    WritePack(Pack(0, {}));
    WriteBeside("p.xml", Pack(1, {Click()}));
    const auto send = Send({L"p.xml"});
    ASSERT_TRUE(send->Started());
    EXPECT_EQ(send->WaitForExit(kSendEnds), 6u) << send->Output() << send->Errors();
    EXPECT_EQ(send->Output(), "no-program\tp.xml\t1\tnot-written\n");
    EXPECT_EQ(Folder().SizeOf("data.xml"), Pack(0, {}).size());
    ExpectNothingOfSendsLeft();
}

}  // namespace
}  // namespace kursomat::e2e
