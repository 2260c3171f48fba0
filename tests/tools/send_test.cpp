// send on the fakes: every outcome and its exit code, the retries of a writer that loses no pack,
// and the folder left as it was found but for status.txt.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "fake_file_handover.h"
#include "fake_files.h"
#include "fake_watch_clock.h"
#include "kursomat_check/run_check.h"
#include "kursomat_check/send/send_check.h"
#include "program_on_fakes.h"
#include "text/settings.h"
#include "written_files.h"

namespace kursomat::test {
namespace {

using check::SendWait;

class SendTest : public ::testing::Test {
protected:
    SendTest() {
        files.Put(kSettingsFileName, Settings("0.1", "10"));
        files.Put(kPackFileName, "");
        files.Put(kStatusFileName, "");
        program.Started();
    }

    int Send(std::vector<std::pair<std::string, std::string>> packs,
             SendWait wait = SendWait::Taken, std::optional<std::int64_t> timeout = std::nullopt) {
        const check::SendRequest request{files.folder, std::move(packs), wait, timeout,
                                         check::OutputFormat::Tsv};
        const check::SendPorts ports{files, handover, clock, [this] { return presence; },
                                     [this] { return interrupted(); }};
        return check::SendPacks(request, ports, out, err);
    }
    int SendOne(std::int32_t id, SendWait wait = SendWait::Taken,
                std::optional<std::int64_t> timeout = std::nullopt) {
        return Send({{"pack.xml", Pack(id, {Click()})}}, wait, timeout);
    }

    std::optional<std::string> File(std::u16string_view name) {
        const auto found = files.files.find(files.folder / std::filesystem::path(name));
        if (found == files.files.end()) return std::nullopt;
        return found->second.value_or("(unreadable)");
    }
    // Nothing of send's own stays: only the program's files and status.txt.
    void ExpectNothingOfOurs() {
        EXPECT_FALSE(files.Has(check::kOwnPackFileName));
        EXPECT_FALSE(files.Has(check::kTurnFileName));
        EXPECT_FALSE(handover.holdingTurn);
    }

    FakeFiles files;
    FakeFileHandover handover{files};
    FakeWatchClock clock;
    ProgramOnFakes program{files, clock};
    ProgramPresence presence = ProgramPresence::CannotTell;
    std::function<bool()> interrupted = [] { return false; };
    std::ostringstream out;
    std::ostringstream err;
};

struct OutcomeCase {
    const char* name;
    SendWait wait;
    std::function<void(ProgramOnFakes&)> script;
    int exitCode;
    const char* record;
};

const OutcomeCase kOutcomes[] = {
    {"taken", SendWait::Taken, [](ProgramOnFakes& p) { p.StartAt(0); }, 0,
     "taken\tpack.xml\t5\t1\n"},
    {"played", SendWait::Played,
     [](ProgramOnFakes& p) {
         p.playMilliseconds = 300;
         p.StartAt(0);
     },
     0, "played\tpack.xml\t5\t1\n"},
    {"refused", SendWait::Played,
     [](ProgramOnFakes& p) {
         p.playMilliseconds = 3000;
         p.StartAt(0);
         p.EndAt(700, RunEnd::Refused);
     },
     3, "refused\tpack.xml\t5\t1\n"},
    {"alt_x_during_the_play", SendWait::Played,
     [](ProgramOnFakes& p) {
         p.playMilliseconds = 3000;
         p.StartAt(0);
         p.EndAt(700, RunEnd::AltX);
     },
     4, "ended\tpack.xml\t5\talt-x\n"},
    {"timeout_before_the_take", SendWait::Taken,
     [](ProgramOnFakes& p) {
         p.takes = false;
         p.StartAt(0);
         p.EndAt(900, RunEnd::Timeout);
     },
     4, "ended\tpack.xml\t5\ttimeout\n"},
    {"stopped_before_the_take", SendWait::Taken,
     [](ProgramOnFakes& p) {
         p.takes = false;
         p.StartAt(0);
         p.EndAt(400, RunEnd::Stop);
     },
     4, "ended\tpack.xml\t5\tstop\n"},
    {"no_answer", SendWait::Taken,
     [](ProgramOnFakes& p) {
         p.takes = false;
         p.StartAt(0);
     },
     5, "no-answer\tpack.xml\t5\twritten\n"},
};

class SendOutcomeTest : public SendTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(SendOutcomeTest, TellsTheOutcomeByItsExitCodeAndOneRecord) {
    GetParam().script(program);
    EXPECT_EQ(SendOne(5, GetParam().wait), GetParam().exitCode);
    EXPECT_EQ(out.str(), GetParam().record);
    EXPECT_EQ(File(kPackFileName), Pack(5, {Click()}));
    ExpectNothingOfOurs();
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SendOutcomeTest, ::testing::ValuesIn(kOutcomes), CaseName());

TEST_F(SendTest, ANewStartWithoutAnEndSeenCountsAsTheRunEnded) {
    program.takes = false;
    program.StartAt(0);
    clock.At(500, [this] {
        program.status.starts = 7;
        files.Put(kStatusFileName, StatusText(program.status));
    });
    EXPECT_EQ(SendOne(5), check::kExitRunEnded);
    EXPECT_EQ(out.str(), "ended\tpack.xml\t5\tstart\n");
}

TEST_F(SendTest, NoAnswerComesAfterTheWaitTimeAndThePlayFromTheWrite) {
    program.takes = false;
    program.StartAt(1000);  // waiting for the Start is not bounded
    std::optional<std::int64_t> writtenAt;
    handover.onMoved = [&] { writtenAt = clock.Milliseconds(); };
    EXPECT_EQ(Send({{"pack.xml", Pack(5, {Click(1500)})}}), check::kExitNoAnswer);
    ASSERT_TRUE(writtenAt);
    EXPECT_GE(*writtenAt, 1000);
    EXPECT_GE(clock.Milliseconds() - *writtenAt, 10'000 + 1500);
    EXPECT_LT(clock.Milliseconds() - *writtenAt, 10'000 + 1500 + 50);
}

TEST_F(SendTest, AGivenTimeoutAlsoBoundsTheWaitForAStart) {
    EXPECT_EQ(SendOne(5, SendWait::Taken, 800), check::kExitNoAnswer);
    EXPECT_EQ(out.str(), "no-answer\tpack.xml\t5\tnot-written\n");
    EXPECT_EQ(File(kPackFileName), "");
    EXPECT_GE(clock.Milliseconds(), 800);
    ExpectNothingOfOurs();
}

TEST_F(SendTest, NoProgramInTheSessionLeavesDataXmlUntouched) {
    presence = ProgramPresence::Absent;
    EXPECT_EQ(SendOne(5), check::kExitNoProgram);
    EXPECT_EQ(out.str(), "no-program\tpack.xml\t5\tnot-written\n");
    EXPECT_EQ(File(kPackFileName), "");
    ExpectNothingOfOurs();
}

TEST_F(SendTest, AProgramGoneWithoutAWordUnderTheWaitIsNoProgram) {
    program.takes = false;
    program.StartAt(0);
    clock.At(300, [this] { presence = ProgramPresence::Absent; });
    EXPECT_EQ(SendOne(5), check::kExitNoProgram);
    EXPECT_EQ(out.str(), "no-program\tpack.xml\t5\twritten\n");
}

TEST_F(SendTest, AProgramClosedUnderTheWaitTellsItsClose) {
    program.takes = false;
    program.StartAt(0);
    clock.At(300, [this] {
        program.status.runOn = false;
        program.status.ended = RunEnd::Close;
        files.Put(kStatusFileName, StatusText(program.status));
        presence = ProgramPresence::Absent;
    });
    EXPECT_EQ(SendOne(5), check::kExitRunEnded);
    EXPECT_EQ(out.str(), "ended\tpack.xml\t5\tclose\n");
}

struct UnsentCase {
    const char* name;
    std::string bytes;
    const char* note;  // a part of the notes on the standard error
};

const UnsentCase kUnsent[] = {
    {"no_id", "<pack>\r\n" + Click() + "\r\n</pack>\r\n", "no pack id that Kursomat takes"},
    {"id_zero", Pack(0, {Click()}), "no pack id that Kursomat takes"},
    {"no_pack_end", UnfinishedPack(5, {Click()}), "no </pack> after the pack id"},
    {"a_line_without_a_command", Pack(5, {"<command  type=\"click\"/>"}), "no command"},
    {"two_commands_on_a_line", Pack(5, {Click() + Click()}), "1 more <command"},
    {"lf_only", "<pack id=\"5\">\n" + Click() + "\n" + Click() + "\n</pack>\n", "no CR LF"},
    {"byte_order_mark", "\xEF\xBB\xBF" + Pack(5, {Click()}), "byte-order mark"},
    {"utf8_letters", Pack(5, {Click(), "<!-- \xD0\xBF\xD1\x80\xD0\xB8 -->"}), "UTF-8 sequences"},
};

class SendUnsentTest : public SendTest, public ::testing::WithParamInterface<UnsentCase> {};

TEST_P(SendUnsentTest, APackKursomatWouldNotTakeAsWrittenIsNotSent) {
    program.StartAt(0);
    EXPECT_EQ(Send({{"pack.xml", GetParam().bytes}}), check::kExitNotSent);
    EXPECT_EQ(out.str(), "not-sent\tpack.xml\t-\tnotes\n");
    EXPECT_NE(err.str().find(GetParam().note), std::string::npos) << err.str();
    EXPECT_EQ(File(kPackFileName), "");
    ExpectNothingOfOurs();
}

INSTANTIATE_TEST_SUITE_P(Unsent, SendUnsentTest, ::testing::ValuesIn(kUnsent), CaseName());

TEST_F(SendTest, OnePackNotToBeSentKeepsEveryPackBack) {
    program.StartAt(0);
    EXPECT_EQ(Send({{"a.xml", Pack(5, {Click()})}, {"b.xml", UnfinishedPack(6, {})}}),
              check::kExitNotSent);
    EXPECT_EQ(out.str(), "not-sent\tb.xml\t-\tnotes\n");
    EXPECT_TRUE(program.taken.empty());
}

TEST_F(SendTest, APackWithTheIdTakenIsNotSent) {
    files.Put(kPackFileName, Pack(5, {Click()}));
    program.StartAt(0);
    clock.At(1, [] {});
    EXPECT_EQ(Send({{"again.xml", Pack(5, {Click(), Click()})}}), check::kExitNotSent);
    EXPECT_EQ(out.str(), "not-sent\tagain.xml\t5\tid-taken\n");
    EXPECT_EQ(File(kPackFileName), Pack(5, {Click()}));
    ExpectNothingOfOurs();
}

TEST_F(SendTest, InterruptedBeforeTheWriteLeavesDataXmlUntouched) {
    clock.At(200, [this] { interrupted = [] { return true; }; });
    EXPECT_EQ(SendOne(5), check::kExitInterrupted);
    EXPECT_EQ(out.str(), "interrupted\tpack.xml\t5\tnot-written\n");
    EXPECT_EQ(File(kPackFileName), "");
    ExpectNothingOfOurs();
}

TEST_F(SendTest, InterruptedInTheMoveRetriesLeavesNoFileOfOurs) {
    program.StartAt(0);
    handover.heldMoves = 1000;
    clock.At(200, [this] { interrupted = [] { return true; }; });
    EXPECT_EQ(SendOne(5), check::kExitInterrupted);
    EXPECT_EQ(out.str(), "interrupted\tpack.xml\t5\tnot-written\n");
    EXPECT_EQ(File(kPackFileName), "");
    ExpectNothingOfOurs();
}

TEST_F(SendTest, InterruptedAfterTheWriteSaysThePackIsWritten) {
    program.takes = false;
    program.StartAt(0);
    clock.At(300, [this] { interrupted = [] { return true; }; });
    EXPECT_EQ(SendOne(5), check::kExitInterrupted);
    EXPECT_EQ(out.str(), "interrupted\tpack.xml\t5\twritten\n");
    ExpectNothingOfOurs();
}

TEST_F(SendTest, AFolderStartUpWouldRefuseIsTheToolsError) {
    files.Remove(kSettingsFileName);
    EXPECT_EQ(SendOne(5), check::kExitToolError);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("program: "), std::string::npos) << err.str();
    EXPECT_EQ(File(kPackFileName), "");
}

TEST_F(SendTest, APathTooLongForOurFilesIsTheToolsError) {
    handover.longestPath = 10;
    EXPECT_EQ(SendOne(5), check::kExitToolError);
    EXPECT_NE(err.str().find("the path is too long"), std::string::npos) << err.str();
    ExpectNothingOfOurs();
}

TEST_F(SendTest, AMoveTheSystemRefusesForGoodRemovesOurFile) {
    program.StartAt(0);
    handover.refuseMoving = true;
    EXPECT_EQ(SendOne(5), check::kExitToolError);
    EXPECT_EQ(out.str(), "folder-refuses\tpack.xml\t5\t-\n");
    EXPECT_EQ(File(kPackFileName), "");
    ExpectNothingOfOurs();
}

TEST_F(SendTest, AMoveRefusedWhileTheProgramReadsIsTriedAgain) {
    program.StartAt(0);
    handover.heldMoves = 3;
    EXPECT_EQ(SendOne(5), check::kExitFine);
    EXPECT_EQ(handover.moveTries, 4);
    EXPECT_EQ(program.taken, std::vector<std::int32_t>{5});
    ExpectNothingOfOurs();
}

TEST_F(SendTest, MoveRetriesEndWithTheTimeout) {
    program.StartAt(0);
    handover.heldMoves = 1'000'000;
    EXPECT_EQ(SendOne(5, SendWait::Taken, 500), check::kExitNoAnswer);
    EXPECT_EQ(out.str(), "no-answer\tpack.xml\t5\tnot-written\n");
    EXPECT_EQ(File(kPackFileName), "");
    ExpectNothingOfOurs();
}

TEST_F(SendTest, AStatusThatCannotBeOpenedWhileReplacedIsReadAgain) {
    program.StartAt(0);
    // From before the take to after it: every open refused.
    clock.At(5, [this] { files.Put(kStatusFileName, std::nullopt); });
    clock.At(250, [this] { files.Put(kStatusFileName, StatusText(program.status)); });
    EXPECT_EQ(SendOne(5), check::kExitFine);
    EXPECT_EQ(out.str(), "taken\tpack.xml\t5\t1\n");
    EXPECT_GE(clock.Milliseconds(), 250);
}

TEST_F(SendTest, AStatusMissingForAMomentIsReadAgain) {
    program.StartAt(0);
    clock.At(5, [this] { files.Remove(kStatusFileName); });
    clock.At(150, [this] { files.Put(kStatusFileName, StatusText(program.status)); });
    EXPECT_EQ(SendOne(5), check::kExitFine);
    EXPECT_EQ(out.str(), "taken\tpack.xml\t5\t1\n");
}

TEST_F(SendTest, APackStillInDataXmlIsTakenBeforeOursIsWritten) {
    files.Put(kPackFileName, Pack(4, {Click()}));
    program.takes = false;
    program.StartAt(0);
    clock.At(500, [this] { program.takes = true; });
    EXPECT_EQ(SendOne(5), check::kExitFine);
    EXPECT_EQ(program.taken, (std::vector<std::int32_t>{4, 5}));
}

TEST_F(SendTest, AnEmptyStatusWaitsForTheNextStart) {
    files.Remove(kStatusFileName);
    program.StartAt(700);
    EXPECT_EQ(SendOne(5), check::kExitFine);
    EXPECT_EQ(err.str(), "waiting for Start: status.txt stays empty until Kursomat's next Start\n");
    EXPECT_EQ(out.str(), "taken\tpack.xml\t5\t1\n");
    EXPECT_EQ(program.taken, std::vector<std::int32_t>{5});
}

TEST_F(SendTest, AStoppedRunWaitsForTheNextStartAndSaysSoOnce) {
    program.StartAt(0);
    program.EndAt(50, RunEnd::Stop);
    clock.At(40, [] {});
    program.StartAt(900);
    // The first look comes after the Stop.
    clock.SleepUntil(60);
    EXPECT_EQ(SendOne(5), check::kExitFine);
    EXPECT_EQ(err.str(), "waiting for Start: status.txt shows no run on\n");
    EXPECT_EQ(out.str(), "taken\tpack.xml\t5\t2\n");
}

TEST_F(SendTest, AnotherSendsTurnIsWaitedFor) {
    program.StartAt(0);
    handover.turnHeldByAnother = true;
    clock.At(600, [this] { handover.turnHeldByAnother = false; });
    std::optional<std::int64_t> writtenAt;
    handover.onMoved = [&] { writtenAt = clock.Milliseconds(); };
    EXPECT_EQ(SendOne(5), check::kExitFine);
    ASSERT_TRUE(writtenAt);
    EXPECT_GE(*writtenAt, 600);
    EXPECT_NE(err.str().find("waiting for another send"), std::string::npos);
    ExpectNothingOfOurs();
}

TEST_F(SendTest, SeveralPacksGoInOrderEachOnceTheOneBeforeIsTaken) {
    program.playMilliseconds = 250;
    program.StartAt(0);
    EXPECT_EQ(Send({{"a.xml", Pack(1, {Click()})},
                    {"b.xml", Pack(2, {Click()})},
                    {"c.xml", Pack(3, {Click()})}}),
              check::kExitFine);
    EXPECT_EQ(program.taken, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(out.str(), "taken\ta.xml\t1\t1\ntaken\tb.xml\t2\t1\ntaken\tc.xml\t3\t1\n");
}

TEST_F(SendTest, SeveralPacksStopAtTheFirstThatFails) {
    program.StartAt(0);
    EXPECT_EQ(Send({{"a.xml", Pack(1, {Click()})},
                    {"b.xml", Pack(1, {Click()})},
                    {"c.xml", Pack(3, {Click()})}}),
              check::kExitNotSent);
    EXPECT_EQ(out.str(), "taken\ta.xml\t1\t1\nnot-sent\tb.xml\t1\tid-taken\n");
    EXPECT_EQ(program.taken, std::vector<std::int32_t>{1});
}

TEST_F(SendTest, TheTableTellsAPerson) {
    program.StartAt(0);
    const check::SendRequest request{files.folder,
                                     {{"pack.xml", Pack(5, {Click()})}},
                                     SendWait::Taken,
                                     std::nullopt,
                                     check::OutputFormat::Table};
    const check::SendPorts ports{files, handover, clock, [] { return ProgramPresence::Running; },
                                 [] { return false; }};
    EXPECT_EQ(check::SendPacks(request, ports, out, err), check::kExitFine);
    EXPECT_EQ(out.str(), "pack.xml: pack 5 taken (start 1)\n");
}

}  // namespace
}  // namespace kursomat::test
