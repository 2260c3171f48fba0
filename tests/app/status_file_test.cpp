// status.txt as the writer of data.xml reads it: its exact bytes after each event of a run, the
// file never created by the program, and a refused write tried again until it lands.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "ports/file_system.h"
#include "run/run_status.h"
#include "run_controller_harness.h"
#include "text/user_texts.h"

namespace kursomat::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const std::string kClick = Click(0);
// A click, then a pause in which the user can act.
const std::string kClickAndPause = Click(100);

// What start-up writes before any Start: no run counted, no pack taken and no cause of an end.
const std::string kProgramStarted = Lines({"run=off", "start=0", "taken=-", "played=-", "ended=-"});

class StatusFileTest : public ::testing::Test, public RunControllerHarness {
public:
    // Start-up with status.txt asked for, and pack 7 (one click) in data.xml.
    void StartUpAskingForStatus() {
        files.Put(kStatusFileName, "asked\r\n");
        WritePack(Pack(7, {kClick}));
        StartUpWith(kHalfSecondAndTen);
    }
    // Tries to write the file, refused or not.
    std::ptrdiff_t Writes() const {
        return std::count_if(journal.begin(), journal.end(), [](const std::string& entry) {
            return entry.starts_with("replace status.txt");
        });
    }
    // Every journal entry about the status file, in order.
    std::vector<std::string> StatusSteps() const {
        std::vector<std::string> steps;
        std::copy_if(
            journal.begin(), journal.end(), std::back_inserter(steps),
            [](const std::string& entry) { return entry.find("status.txt") != std::string::npos; });
        return steps;
    }
    // The names of the files in the program's folder.
    std::vector<std::string> FilesLeft() const {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : files.files) names.push_back(path.filename().string());
        return names;
    }
    void Start() { controller.OnMenuItem(MenuItem::StartStop); }
    void Stop() { run_ends::MenuStop(*this); }
    void Close() { run_ends::MenuClose(*this); }
    // The user acts at the first pump of the next play: inside its pause.
    void DuringNextPlay(std::function<void()> act) { pump.AtPump(pump.pumps + 1, std::move(act)); }
};

// The old file claims a run in progress with four starts. Start-up overwrites all five lines, and
// the count begins again at 0 instead of going on from 4.
TEST_F(StatusFileTest, ProgramStartClearsWhatAKilledProcessLeft) {
    files.Put(kStatusFileName, Lines({"run=on", "start=4", "taken=9", "played=8", "ended=-"}));
    WritePack(Pack(7));

    StartUpWith(kHalfSecondAndTen);

    EXPECT_EQ(StatusBytes(), kProgramStarted);
}

TEST_F(StatusFileTest, StartThenEachPackTakenBeforeItsPlayAndPlayedAfterIt) {
    StartUpAskingForStatus();
    std::vector<std::string> seen;
    countdownWindow.whileShown = [&] { seen.push_back(StatusBytes()); };
    // A click is a button down and a button up.
    std::vector<std::string> seenByThePlays;
    pointer.onEvent = [&](const DesktopEvent&) { seenByThePlays.push_back(StatusBytes()); };

    Start();
    seen.push_back(StatusBytes());
    WritePack(Pack(8, {kClick}));
    controller.OnRepeatTimer();
    seen.push_back(StatusBytes());

    EXPECT_THAT(seen, ElementsAre(Lines({"run=on", "start=1", "taken=-", "played=-", "ended=-"}),
                                  Lines({"run=on", "start=1", "taken=7", "played=7", "ended=-"}),
                                  Lines({"run=on", "start=1", "taken=8", "played=8", "ended=-"})));
    const std::string playingSeven = Lines({"run=on", "start=1", "taken=7", "played=-", "ended=-"});
    const std::string playingEight = Lines({"run=on", "start=1", "taken=8", "played=7", "ended=-"});
    EXPECT_THAT(seenByThePlays,
                ElementsAre(playingSeven, playingSeven, playingEight, playingEight));
}

TEST_F(StatusFileTest, TickWithNothingNewWritesNothing) {
    StartUpAskingForStatus();
    Start();
    journal.clear();

    controller.OnRepeatTimer();

    EXPECT_EQ(Writes(), 0);
}

TEST_F(StatusFileTest, RestartWithTheSamePackCountsTheStart) {
    StartUpAskingForStatus();
    Start();
    Stop();
    std::string duringCountdown;
    countdownWindow.whileShown = [&] { duringCountdown = StatusBytes(); };

    Start();

    EXPECT_EQ(duringCountdown, Lines({"run=on", "start=2", "taken=-", "played=-", "ended=-"}));
    EXPECT_EQ(StatusBytes(), Lines({"run=on", "start=2", "taken=7", "played=7", "ended=-"}));
}

// The countdown's window stands before the run shows or writes anything: a window the system
// refuses cancels the Start before the writer could see a run that never was.
TEST_F(StatusFileTest, StartCreatesTheCountdownWindowBeforeTheRunningLookAndTheStatusWrite) {
    StartUpAskingForStatus();

    Start();

    EXPECT_THAT(journal, ElementsAre("hook set", "countdown created", "tray add running refused",
                                     "tray modify running", "replace status.txt", "countdown shown",
                                     "countdown closed", "read data.xml", "replace status.txt",
                                     "replace status.txt", "timer 500"));
}

TEST_F(StatusFileTest, CountdownWindowRefusedCancelsTheStartWritingNothing) {
    StartUpAskingForStatus();
    countdownWindow.refuseCreating = true;

    Start();

    EXPECT_THAT(journal,
                ElementsAre("hook set", "countdown creation refused", "hook removed", "message"));
    EXPECT_THAT(messageBoxes.shown, ElementsAre(texts::kCountdownRefused));
    EXPECT_EQ(StatusBytes(), kProgramStarted);
    EXPECT_EQ(StateLine(), "state stopped, caption Start");
    ASSERT_TRUE(trayShell.icon.has_value());
    EXPECT_EQ(trayShell.icon->picture, kStoppedIcon);
    EXPECT_FALSE(keyboardHook.Installed());
    EXPECT_EQ(statusRetryTimer.Interval(), 0u);

    // The cancelled Start is no Start for the writer.
    countdownWindow.refuseCreating = false;
    Start();
    EXPECT_EQ(StatusBytes(), Lines({"run=on", "start=1", "taken=7", "played=7", "ended=-"}));
}

// ---- how a run ends ----------------------------------------------------------------------------

// After the run's end: a tick, Alt+X and Close write nothing more.
void ActAfterTheEnd(StatusFileTest& h) {
    h.controller.OnRepeatTimer();
    h.TypeAltX();
    h.Close();
}

// Each way a run ends, between ticks: the run was started on pack 7, which it played.
class WaysARunEndsTest : public StatusFileTest, public ::testing::WithParamInterface<RunEndWay> {};

TEST_P(WaysARunEndsTest, WritesTheWayOnceAndNothingAfter) {
    StartUpAskingForStatus();
    StartARunToEnd(*this, GetParam());

    GetParam().end(*this);
    // A refused command comes in a pack of its own, one past pack 7, taken and not played.
    const std::string_view ended = GetParam().ended;
    const std::string status =
        Lines({"run=off", "start=1", ended == "refused" ? "taken=8" : "taken=7", "played=7",
               "ended=" + std::string(ended)});
    EXPECT_EQ(StatusBytes(), status);
    journal.clear();
    ActAfterTheEnd(*this);

    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(StatusBytes(), status);
}

INSTANTIATE_TEST_SUITE_P(Status, WaysARunEndsTest, ::testing::ValuesIn(kWaysARunEnds), CaseName());

// A run that ends inside a play or its countdown.
struct RunEndCase {
    const char* name;
    // Starts the run on pack 7 and ends it.
    void (*act)(StatusFileTest&);
    std::string status;
};

// Pack 8 clicks and pauses; `act` ends the run inside that pause.
void EndInsidePackEight(StatusFileTest& h, std::function<void()> act) {
    h.Start();
    h.WritePack(Pack(8, {kClickAndPause}));
    h.DuringNextPlay(std::move(act));
    h.controller.OnRepeatTimer();
}

// StatusFileTest already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RunEndsTest : public StatusFileTest, public ::testing::WithParamInterface<RunEndCase> {};

TEST_P(RunEndsTest, WritesTheFirstCauseOnceAndNothingAfter) {
    StartUpAskingForStatus();

    GetParam().act(*this);
    EXPECT_EQ(StatusBytes(), GetParam().status);
    journal.clear();
    ActAfterTheEnd(*this);

    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(StatusBytes(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Status, RunEndsTest,
    ::testing::Values(
        // A stopped play leaves `played` at the last pack played whole.
        RunEndCase{"StopInsideAPlay",
                   [](StatusFileTest& h) { EndInsidePackEight(h, [&h] { h.Stop(); }); },
                   Lines({"run=off", "start=1", "taken=8", "played=7", "ended=stop"})},
        RunEndCase{"AltXInsideAPlay",
                   [](StatusFileTest& h) { EndInsidePackEight(h, [&h] { run_ends::AltX(h); }); },
                   Lines({"run=off", "start=1", "taken=8", "played=7", "ended=alt-x"})},
        RunEndCase{"CloseInsideAPlay",
                   [](StatusFileTest& h) { EndInsidePackEight(h, [&h] { h.Close(); }); },
                   Lines({"run=off", "start=1", "taken=8", "played=7", "ended=close"})},
        RunEndCase{"StopDuringTheCountdown",
                   [](StatusFileTest& h) {
                       h.countdownWindow.whileShown = [&h] { h.Stop(); };
                       h.Start();
                   },
                   Lines({"run=off", "start=1", "taken=-", "played=-", "ended=stop"})}),
    CaseName());

TEST_F(StatusFileTest, TimeoutIsWrittenBeforeItsMessageAndAStopUnderItWritesNothing) {
    StartUpAskingForStatus();
    Start();
    clock.now += 11;
    std::string underTheMessage;
    std::ptrdiff_t writesOfTheStop = -1;
    messageBoxes.whileShown = [&] {
        underTheMessage = StatusBytes();
        journal.clear();
        Stop();
        writesOfTheStop = Writes();
    };

    controller.OnRepeatTimer();

    const std::string timedOut =
        Lines({"run=off", "start=1", "taken=7", "played=7", "ended=timeout"});
    EXPECT_EQ(underTheMessage, timedOut);
    EXPECT_EQ(writesOfTheStop, 0);
    EXPECT_EQ(StatusBytes(), timedOut);
    EXPECT_FALSE(Running());
}

TEST_F(StatusFileTest, CloseWhileStoppedWritesNothing) {
    StartUpAskingForStatus();
    Start();
    Stop();
    journal.clear();

    Close();

    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(StatusBytes(), Lines({"run=off", "start=1", "taken=7", "played=7", "ended=stop"}));
}

// ---- the file asked for, or not ----------------------------------------------------------------

TEST_F(StatusFileTest, NoFileNoWrite) {
    WritePack(Pack(7, {kClick}));
    StartUpWith(kHalfSecondAndTen);

    Start();
    WritePack(Pack(8, {kClick}));
    controller.OnRepeatTimer();
    Stop();
    Start();
    Close();

    EXPECT_FALSE(files.Has(kStatusFileName));
    for (const std::string& entry : journal) {
        EXPECT_EQ(entry.find("status.txt"), std::string::npos) << entry;
    }
    EXPECT_EQ(statusRetryTimer.Interval(), 0u);
}

TEST_F(StatusFileTest, FileDeletedMidRunStaysGoneUntilItsWriterCreatesItAgain) {
    StartUpAskingForStatus();
    Start();
    files.Remove(kStatusFileName);
    WritePack(Pack(8, {kClick}));

    controller.OnRepeatTimer();
    controller.OnRepeatTimer();
    EXPECT_FALSE(files.Has(kStatusFileName));
    EXPECT_EQ(statusRetryTimer.Interval(), 0u);

    files.Put(kStatusFileName, "");
    controller.OnRepeatTimer();
    EXPECT_EQ(StatusBytes(), Lines({"run=on", "start=1", "taken=8", "played=8", "ended=-"}));
}

TEST_F(StatusFileTest, FileCreatedWhileStoppedIsWrittenAtStart) {
    WritePack(Pack(7, {kClick}));
    StartUpWith(kHalfSecondAndTen);
    files.Put(kStatusFileName, "");
    std::string duringCountdown;
    countdownWindow.whileShown = [&] { duringCountdown = StatusBytes(); };

    Start();

    EXPECT_EQ(duringCountdown, Lines({"run=on", "start=1", "taken=-", "played=-", "ended=-"}));
}

// ---- refused writes ----------------------------------------------------------------------------

TEST_F(StatusFileTest, RefusedWriteInARunLandsAtTheNextTickWithoutTheRetryTimer) {
    StartUpAskingForStatus();
    Start();
    files.refuseReplacing = true;
    WritePack(Pack(8, {kClick}));

    controller.OnRepeatTimer();
    EXPECT_EQ(StatusBytes(), Lines({"run=on", "start=1", "taken=7", "played=7", "ended=-"}));
    EXPECT_EQ(statusRetryTimer.Interval(), 0u) << "a run's ticks retry";

    files.refuseReplacing = false;
    controller.OnRepeatTimer();
    EXPECT_EQ(StatusBytes(), Lines({"run=on", "start=1", "taken=8", "played=8", "ended=-"}));
}

TEST_F(StatusFileTest, RefusedWriteAtStopIsRetriedEvery200MsUntilItLands) {
    StartUpAskingForStatus();
    Start();
    files.refuseReplacing = true;

    Stop();
    EXPECT_EQ(statusRetryTimer.Interval(), 200u);
    controller.RetryStatus();
    EXPECT_EQ(statusRetryTimer.Interval(), 200u);
    EXPECT_EQ(StatusBytes(), Lines({"run=on", "start=1", "taken=7", "played=7", "ended=-"}));

    files.refuseReplacing = false;
    controller.RetryStatus();
    EXPECT_EQ(StatusBytes(), Lines({"run=off", "start=1", "taken=7", "played=7", "ended=stop"}));
    EXPECT_EQ(statusRetryTimer.Interval(), 0u);
}

TEST_F(StatusFileTest, RetriesEndWhenTheFileIsGone) {
    StartUpAskingForStatus();
    Start();
    files.refuseReplacing = true;
    Stop();

    files.Remove(kStatusFileName);
    controller.RetryStatus();

    EXPECT_EQ(statusRetryTimer.Interval(), 0u);
    EXPECT_FALSE(files.Has(kStatusFileName));
}

TEST_F(StatusFileTest, StartEndsTheRetriesAndItsWriteLandsOnceAllowed) {
    StartUpAskingForStatus();
    files.refuseReplacing = true;
    Start();
    Stop();
    ASSERT_EQ(statusRetryTimer.Interval(), 200u);

    files.refuseReplacing = false;
    Start();

    EXPECT_EQ(statusRetryTimer.Interval(), 0u);
    EXPECT_EQ(StatusBytes(), Lines({"run=on", "start=2", "taken=7", "played=7", "ended=-"}));
}

TEST_F(StatusFileTest, CloseTriesARefusedWriteForUpTo200Ms) {
    StartUpAskingForStatus();
    Start();
    files.refuseReplacing = true;
    const double closedAt = clock.now;
    pump.AtTime(closedAt + 0.05, [this] { files.refuseReplacing = false; });

    Close();

    EXPECT_EQ(StatusBytes(), Lines({"run=off", "start=1", "taken=7", "played=7", "ended=close"}));
    EXPECT_LT(clock.now, closedAt + 0.1) << "went on trying after the write landed";
}

TEST_F(StatusFileTest, CloseGivesUpARefusedWriteAfter200Ms) {
    StartUpAskingForStatus();
    Start();
    files.refuseReplacing = true;
    const double closedAt = clock.now;
    journal.clear();

    Close();

    // The Stop's write, then one try every 10 ms.
    const std::ptrdiff_t tries = Writes();
    EXPECT_GE(tries, 20);
    EXPECT_LE(tries, 22);
    EXPECT_GE(clock.now, closedAt + 0.2);
    EXPECT_LT(clock.now, closedAt + 0.25);
    EXPECT_EQ(StatusBytes(), Lines({"run=on", "start=1", "taken=7", "played=7", "ended=-"}));
}

// The window is gone, and the queue holds WM_QUIT: a wait that looks at the queue returns at once.
TEST_F(StatusFileTest, CloseSpacesItsTriesWhileTheQueueHoldsTheEnd) {
    StartUpAskingForStatus();
    Start();
    files.refuseReplacing = true;
    pump.quitWaiting = true;
    // Each reading a little later, so that tries that spin still come to the end of the 200 ms.
    clock.stepPerReading = 0.0005;
    const double closedAt = clock.now;
    const int sleepsBefore = pump.sleeps;
    journal.clear();

    Close();

    // The Stop's write, then one try every 10 ms, each after one sleep.
    EXPECT_GE(Writes(), 20);
    EXPECT_LE(Writes(), 22);
    EXPECT_LE(pump.sleeps - sleepsBefore, Writes()) << "the waits between the tries spun";
    EXPECT_GE(clock.now, closedAt + 0.2);
}

TEST_F(StatusFileTest, RetryAfterCloseWritesNothing) {
    StartUpAskingForStatus();
    Start();
    files.refuseReplacing = true;
    Close();
    files.refuseReplacing = false;
    journal.clear();

    // A retry timer whose expiry was already queued when the program closed.
    controller.RetryStatus();

    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(StatusBytes(), Lines({"run=on", "start=1", "taken=7", "played=7", "ended=-"}));
}

// ---- the file moved away by a failed replacement -----------------------------------------------

struct ReplaceErrorCase {
    const char* name;
    std::uint32_t error;
    ReplaceFailure left;
};

class ReplaceFailureTest : public ::testing::TestWithParam<ReplaceErrorCase> {};

// Needs no run: it checks the mapping from the system's error to what became of the old file, on
// which the restore cases below depend.
TEST_P(ReplaceFailureTest, ErrorTellsWhetherTheOldFileWasMovedAway) {
    EXPECT_EQ(ReplaceFailureAfter(GetParam().error), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ReplaceFailureTest,
    ::testing::Values(
        // The program gives a backup name: then both files keep their names.
        ReplaceErrorCase{"UnableToMoveReplacement", 1176, ReplaceFailure::OldFileKept},
        ReplaceErrorCase{"UnableToMoveReplacement2", 1177, ReplaceFailure::OldFileMovedAway},
        ReplaceErrorCase{"UnableToRemoveReplaced", 1175, ReplaceFailure::OldFileKept},
        ReplaceErrorCase{"ErrorAfterThem", 1178, ReplaceFailure::OldFileKept},
        ReplaceErrorCase{"FileNotFound", 2, ReplaceFailure::OldFileKept},
        ReplaceErrorCase{"AccessDenied", 5, ReplaceFailure::OldFileKept},
        ReplaceErrorCase{"SharingViolation", 32, ReplaceFailure::OldFileKept},
        ReplaceErrorCase{"DiskFull", 112, ReplaceFailure::OldFileKept},
        ReplaceErrorCase{"NoErrorSet", 0, ReplaceFailure::OldFileKept}),
    CaseName());

const std::string kStopped = Lines({"run=off", "start=1", "taken=7", "played=7", "ended=stop"});
// Listed in the order in which the fake holds its files, because the comparison is by position. It
// has no status.txt.new, so a leftover copy of the new bytes fails the test.
const std::vector<std::string> kFolderWithStatus = {"INI.txt", "data.xml", "status.txt"};

// A replacement that fails at a Stop, what follows it, and what must be left. The steps run from
// the Stop to the end of the test, and a retry interval of 0 means that nothing is owed any more.
struct MovedAwayCase {
    const char* name;
    // The system's error for the Stop's replacement.
    std::uint32_t error;
    // Makes the rename back fail as well, so that the new bytes stay in status.txt.new until a
    // later try.
    bool refuseRestoring;
    // What happens after the Stop.
    void (*after)(StatusFileTest&);
    std::vector<std::string> steps;
    std::string status;
    std::vector<std::string> filesLeft;
    std::uint32_t retryInterval;
};

class MovedAwayTest : public StatusFileTest, public ::testing::WithParamInterface<MovedAwayCase> {};

TEST_P(MovedAwayTest, StatusFileIsRestoredNeverCreated) {
    const MovedAwayCase& c = GetParam();
    StartUpAskingForStatus();
    Start();
    files.replacementError = c.error;
    files.refuseRestoring = c.refuseRestoring;
    journal.clear();

    Stop();
    c.after(*this);

    EXPECT_THAT(StatusSteps(), ElementsAreArray(c.steps));
    EXPECT_EQ(StatusBytes(), c.status);
    EXPECT_THAT(FilesLeft(), ElementsAreArray(c.filesLeft));
    EXPECT_EQ(statusRetryTimer.Interval(), c.retryInterval);
}

// The refused restore owed, as the retry timer finds it.
void ExpectRestoreOwed(StatusFileTest& h) {
    EXPECT_FALSE(h.files.Has(kStatusFileName));
    EXPECT_EQ(h.files.files[h.files.folder / "status.txt.new"], kStopped);
    EXPECT_EQ(h.statusRetryTimer.Interval(), 200u);
}

// For cases that the Stop settles alone; the test calls `after` without testing it, so the field
// needs a function.
void Nothing(StatusFileTest&) {}

INSTANTIATE_TEST_SUITE_P(
    Status, MovedAwayTest,
    ::testing::Values(
        MovedAwayCase{"RestoredAtOnceAfter1177",
                      1177,
                      false,
                      Nothing,
                      {"replace status.txt error 1177", "restore status.txt"},
                      kStopped,
                      kFolderWithStatus,
                      0},
        MovedAwayCase{"RestoreRefusedThenLandsOnARetry",
                      1177,
                      true,
                      [](StatusFileTest& h) {
                          ExpectRestoreOwed(h);
                          h.controller.RetryStatus();
                          ExpectRestoreOwed(h);
                          h.files.refuseRestoring = false;
                          h.controller.RetryStatus();
                      },
                      {"replace status.txt error 1177", "restore status.txt refused",
                       "restore status.txt refused", "restore status.txt"},
                      kStopped,
                      kFolderWithStatus,
                      0},
        // The writer created the file again: the status is written to it as to any file.
        MovedAwayCase{
            "OwedRestoreDroppedForAFileThatStandsAgain",
            1177,
            true,
            [](StatusFileTest& h) {
                h.files.replacementError.reset();
                h.files.Put(kStatusFileName, "asked again\r\n");
                h.controller.RetryStatus();
            },
            {"replace status.txt error 1177", "restore status.txt refused", "replace status.txt"},
            kStopped,
            kFolderWithStatus,
            0},
        // Nothing left to restore: the file counts as gone, and is not created.
        MovedAwayCase{"KeptBytesGoneEndTheRetries",
                      1177,
                      true,
                      [](StatusFileTest& h) {
                          h.files.Remove(u"status.txt.new");
                          h.controller.RetryStatus();
                          h.files.refuseRestoring = false;
                          h.controller.RetryStatus();
                      },
                      {"replace status.txt error 1177", "restore status.txt refused"},
                      "(missing)",
                      {"INI.txt", "data.xml"},
                      0},
        // Any other error leaves the old file where it was: the new one is deleted, and the
        // write is owed as any refused write.
        MovedAwayCase{"SharingViolationKeepsTheOldFile",
                      32,
                      false,
                      Nothing,
                      {"replace status.txt error 32"},
                      Lines({"run=on", "start=1", "taken=7", "played=7", "ended=-"}),
                      kFolderWithStatus,
                      200},
        // With the backup name given, the new file that could not be renamed leaves the old one.
        MovedAwayCase{"UnableToMoveReplacementKeepsTheOldFile",
                      1176,
                      false,
                      Nothing,
                      {"replace status.txt error 1176"},
                      Lines({"run=on", "start=1", "taken=7", "played=7", "ended=-"}),
                      kFolderWithStatus,
                      200},
        MovedAwayCase{"UnableToRemoveReplacedKeepsTheOldFile",
                      1175,
                      false,
                      Nothing,
                      {"replace status.txt error 1175"},
                      Lines({"run=on", "start=1", "taken=7", "played=7", "ended=-"}),
                      kFolderWithStatus,
                      200}),
    CaseName());

TEST_F(StatusFileTest, RestoreOwedInARunLandsAtTheNextTickThenTheNewerStatus) {
    StartUpAskingForStatus();
    Start();
    files.replacementError = 1177;
    files.refuseRestoring = true;
    WritePack(Pack(8, {kClick}));

    controller.OnRepeatTimer();
    EXPECT_FALSE(files.Has(kStatusFileName));
    EXPECT_EQ(statusRetryTimer.Interval(), 0u) << "a run's ticks retry";
    journal.clear();
    files.replacementError.reset();
    files.refuseRestoring = false;
    controller.OnRepeatTimer();

    // The bytes kept at the pack's take, then what its play wrote since.
    EXPECT_THAT(StatusSteps(), ElementsAre("restore status.txt", "replace status.txt"));
    EXPECT_EQ(StatusBytes(), Lines({"run=on", "start=1", "taken=8", "played=8", "ended=-"}));
    EXPECT_THAT(FilesLeft(), ElementsAreArray(kFolderWithStatus));
}

TEST_F(StatusFileTest, CloseTriesAnOwedRestoreForUpTo200Ms) {
    StartUpAskingForStatus();
    Start();
    files.replacementError = 1177;
    files.refuseRestoring = true;
    pump.AtTime(clock.now + 0.05, [this] { files.refuseRestoring = false; });

    Close();

    EXPECT_EQ(StatusBytes(), Lines({"run=off", "start=1", "taken=7", "played=7", "ended=close"}));
    EXPECT_THAT(FilesLeft(), ElementsAreArray(kFolderWithStatus));
}

}  // namespace
}  // namespace kursomat::test
