// watch on a scripted writer and clock: what a run takes, what it misses, when it gives up, and
// the same bytes from every build.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "fake_files.h"
#include "fake_folder_changes.h"
#include "fake_watch_clock.h"
#include "kursomat_check/run_check.h"
#include "kursomat_check/utf8.h"
#include "kursomat_check/watch/watch_check.h"
#include "pack/pack_file_reader.h"
#include "text/settings.h"
#include "text/user_texts.h"
#include "written_files.h"

namespace kursomat::test {
namespace {

using check::OutputFormat;

// Gives each test a writer's folder that a watch can start on: settings with a period of 1 s and a
// wait of 10 s, and a pack 1 without commands. Changes are queued on the fake clock first, and
// Watch then runs through them.
class WatchTest : public ::testing::Test {
protected:
    // A test that needs other settings or another first pack puts its own file over these before
    // it calls Watch.
    WatchTest() {
        files.folder = "writer";
        files.Put(kSettingsFileName, Settings("1", "10"));
        files.Put(kPackFileName, Pack(1, {}));
    }

    // Puts `text` in data.xml at `milliseconds`; nullopt: the file cannot be read then.
    void WriteAt(std::int64_t milliseconds, std::optional<std::string> text) {
        // The text is captured by value because the action runs later, when the clock gets there
        // during Watch, and the parameter is gone by then.
        clock.At(milliseconds, [this, text] {
            files.Put(kPackFileName, text);
            // The file and the flag must change together: between ticks the watch reads data.xml
            // only once the folder reports a change, so without the flag a lost pack would go
            // unseen.
            changes.changed = true;
        });
    }
    void RemoveAt(std::int64_t milliseconds) {
        clock.At(milliseconds, [this] {
            files.Remove(kPackFileName);
            changes.changed = true;
        });
    }

    // With nullopt nothing but a timeout or an interruption ends the watch, so a test that passes
    // it must bring about one of them. The output lands in out and err, which are not cleared
    // between two calls.
    int Watch(std::optional<std::int64_t> forMilliseconds,
              OutputFormat format = OutputFormat::Tsv) {
        const check::WatchRequest request{files.folder, format, forMilliseconds};
        return check::WatchFolder(request, files, changes, clock, interrupted, out, err);
    }

    FakeFiles files;
    FakeFolderChanges changes;
    FakeWatchClock clock;
    // By default a watch is never interrupted; a test replaces this before it calls Watch.
    std::function<bool()> interrupted = [] { return false; };
    std::ostringstream out;
    std::ostringstream err;
};

// A writer's session: pack 1; packs 2 and 3 between two ticks; pack 4 in two pieces; packs 5 and
// 6 while pack 4 plays; data.xml gone for a while (the run makes it empty, an id 0 of its own),
// then held; then no new pack until the wait time is over. The expected bytes are the same in the
// Linux and the Windows build.
class WatchScenarioTest : public WatchTest, public ::testing::WithParamInterface<OutputFormat> {
protected:
    void SetUp() override {
        // Replaces the empty pack 1 of the base constructor, which has already run.
        files.Put(kPackFileName, Pack(1, {Move(100, 0, 300), Click(100)}));
        WriteAt(1200, Pack(2, {Click()}));
        WriteAt(1500, Pack(3, {Click()}));
        // The piece must be there at the tick of 3000 and be completed before the one of 4000. The
        // tick at 4000 then takes pack 4 at once, without the 2 s that an unfinished text has to
        // stay the same.
        WriteAt(2500, UnfinishedPack(4, {Move(0, 0, 1500)}));
        WriteAt(3400, Pack(4, {Move(0, 0, 1500)}));
        // Packs 5 and 6 must both come while pack 4 plays, from 4000 to 5510. No tick runs then,
        // so pack 5 is lost at 4800 and pack 6 waits for the tick at 6000.
        WriteAt(4200, Pack(5, {Click()}));
        WriteAt(4800, Pack(6, {Click()}));
        RemoveAt(6500);
        // Pack 6 was taken at 6000, so its return gives no line in the expected output.
        WriteAt(8500, Pack(6, {Click()}));
        WriteAt(9500, std::nullopt);
        WriteAt(10500, Pack(6, {Click()}));
    }
};

// A take line holds the time, the pack's id, its number of commands and its playing time in ms.
// The timeout comes at 17000 and not at 16000: the last take was at 6000, and at the tick of 16000
// the wait of 10 s is reached but not yet exceeded.
constexpr std::string_view kScenarioTsv =
    "take\t0\t1\t2\t410\n"
    "lost\t1500\t2\n"
    "take\t2000\t3\t1\t0\n"
    "unfinished\t3000\t4\n"
    "take\t4000\t4\t1\t1510\n"
    "lost\t4800\t5\n"
    "take\t6000\t6\t1\t0\n"
    "missing\t7000\n"
    "unfinished\t7000\t0\n"
    "unreadable\t10000\n"
    "timeout\t17000\n";

// The same eleven events in words, under a heading, with the times set right in a column ten
// characters wide.
constexpr std::string_view kScenarioTable =
    "     at ms  event\n"
    "         0  take pack 1: 2 commands, playing for 410 ms\n"
    "      1500  lost pack 2: replaced before the next tick read it\n"
    "      2000  take pack 3: 1 command, playing for 0 ms\n"
    "      3000  unfinished pack 4: no </pack> after its id; taken once the text stays the same "
    "for 2 s\n"
    "      4000  take pack 4: 1 command, playing for 1510 ms\n"
    "      4800  lost pack 5: replaced while pack 4 played, and no tick runs during a playback\n"
    "      6000  take pack 6: 1 command, playing for 0 ms\n"
    "      7000  missing: no data.xml; a run would create it empty\n"
    "      7000  unfinished pack 0: no </pack> after its id; taken once the text stays the same "
    "for 2 s\n"
    "     10000  unreadable: data.xml cannot be read (held by its writer, or access denied)\n"
    "     17000  timeout: no new pack within the wait time; a run would show its message and "
    "stop\n";

// nullopt lets the watch go on to its timeout, which still counts as a fine exit: giving up is
// something the watch reports, not a failure of its own.
TEST_P(WatchScenarioTest, ReportsEveryPackTakenOrMissedUntilTheRunTimesOut) {
    const OutputFormat format = GetParam();
    EXPECT_EQ(Watch(std::nullopt, format), check::kExitFine);
    EXPECT_EQ(out.str(), format == OutputFormat::Tsv ? kScenarioTsv : kScenarioTable);
    EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Formats, WatchScenarioTest,
                         ::testing::Values(OutputFormat::Tsv, OutputFormat::Table),
                         [](const ::testing::TestParamInfo<OutputFormat>& format) {
                             return format.param == OutputFormat::Tsv ? "tsv" : "table";
                         });

// One rule of a run's at a time, on data.xml changed at chosen moments.
struct Step {
    // On the fake clock, like the times in the expected lines.
    std::int64_t atMilliseconds = 0;
    // nullopt: data.xml cannot be read from then on.
    std::optional<std::string> text;
    // Looked at before the text, so a step that removes the file ignores its text.
    bool remove = false;
};

// Data.xml holds firstText when the watch starts, the steps change it afterwards, and the watch
// ends after forMilliseconds unless the run times out earlier.
struct RuleCase {
    const char* name;
    std::string settings;
    std::string firstText;
    std::vector<Step> steps;
    std::int64_t forMilliseconds = 0;
    std::string expected;
};

class WatchRuleTest : public WatchTest, public ::testing::WithParamInterface<RuleCase> {};

// The steps are all queued before Watch starts, since the clock only moves while the watch runs.
// The settings and the first text replace those of the fixture.
TEST_P(WatchRuleTest, ReportsWhatTheRunWouldDo) {
    const RuleCase& rule = GetParam();
    files.Put(kSettingsFileName, rule.settings);
    files.Put(kPackFileName, rule.firstText);
    for (const Step& step : rule.steps) {
        if (step.remove) {
            RemoveAt(step.atMilliseconds);
        } else {
            WriteAt(step.atMilliseconds, step.text);
        }
    }
    EXPECT_EQ(Watch(rule.forMilliseconds), check::kExitFine);
    EXPECT_EQ(out.str(), rule.expected);
}

Step Write(std::int64_t atMilliseconds, std::string text) {
    return {atMilliseconds, std::move(text), false};
}
Step Remove(std::int64_t atMilliseconds) {
    return {atMilliseconds, std::nullopt, true};
}
// Differs from Remove only in the flag: the file stays in the folder but cannot be read, which is
// reported as unreadable instead of missing.
Step Hold(std::int64_t atMilliseconds) {
    return {atMilliseconds, std::nullopt, false};
}

// The moments are chosen so that a broken rule changes the lines. With a period of 4 ms taken as
// it stands, pack 2, written at 25, would be taken at 28; ticks every 10 ms take it at 30. In
// lost_told_once_per_id, pack 2 is replaced a second time at 500 and gives no second line, while
// pack 3 is still taken at 1000 although it was told as lost at 400.
const RuleCase kRuleCases[] = {
    {"period_under_10_ms_ticks_every_10_ms",
     Settings("0,004", "10"),
     Pack(1, {}),
     {Write(25, Pack(2, {}))},
     40,
     "take\t0\t1\t0\t0\n"
     "take\t30\t2\t0\t0\n"},
    {"disarmed_timer_ticks_once_and_never_times_out",
     Settings("-1", "0,5"),
     Pack(1, {}),
     {Write(500, Pack(2, {})), Write(800, Pack(3, {}))},
     3000,
     "take\t0\t1\t0\t0\n"
     "lost\t800\t2\n"},
    {"unfinished_told_once_and_taken_once_settled",
     Settings("1", "10"),
     UnfinishedPack(1, {}),
     {},
     3500,
     "unfinished\t0\t1\n"
     "take\t2000\t1\t0\t0\n"},
    {"id_0_is_never_lost",
     Settings("1", "10"),
     Pack(0, {}),
     {Write(300, Pack(1, {}))},
     1500,
     "take\t1000\t1\t0\t0\n"},
    {"pack_taken_is_not_lost_when_replaced",
     Settings("1", "10"),
     Pack(1, {}),
     {Write(300, Pack(2, {}))},
     500,
     "take\t0\t1\t0\t0\n"},
    {"lost_told_once_per_id",
     Settings("1", "10"),
     Pack(1, {}),
     {Write(200, Pack(2, {})), Write(300, Pack(3, {})), Write(400, Pack(2, {})),
      Write(500, Pack(3, {}))},
     1500,
     "take\t0\t1\t0\t0\n"
     "lost\t300\t2\n"
     "lost\t400\t3\n"
     "take\t1000\t3\t0\t0\n"},
    {"missing_told_once_per_episode",
     Settings("1", "10"),
     Pack(1, {}),
     {Remove(500), Write(1500, Pack(1, {})), Remove(2500)},
     3500,
     "take\t0\t1\t0\t0\n"
     "missing\t1000\n"
     "unfinished\t1000\t0\n"
     "missing\t3000\n"},
    {"unreadable_told_once_per_episode",
     Settings("1", "10"),
     Pack(1, {}),
     {Hold(500), Write(2500, Pack(1, {})), Hold(3200)},
     4500,
     "take\t0\t1\t0\t0\n"
     "unreadable\t1000\n"
     "unreadable\t4000\n"},
    {"timeout_ends_the_watch",
     Settings("1", "2"),
     Pack(1, {}),
     {},
     10000,
     "take\t0\t1\t0\t0\n"
     "timeout\t3000\n"},
};

INSTANTIATE_TEST_SUITE_P(Rules, WatchRuleTest, ::testing::ValuesIn(kRuleCases), CaseName{});

// The file is gone at the ticks of 1000 and 2000, where a run would make an empty one. The watch
// only reports, so the folder must stay as its writer left it.
TEST_F(WatchTest, NeverCreatesTheFileARunWouldCreate) {
    RemoveAt(500);
    EXPECT_EQ(Watch(2500), check::kExitFine);
    EXPECT_FALSE(files.Has(kPackFileName));
}

// A look that opens data.xml could keep its writer from renaming a new pack over it.
TEST_F(WatchTest, ReadsTheFileBetweenTicksOnlyAfterTheFolderChanged) {
    const auto packFileReads = [this] {
        return std::ranges::count(files.reads, files.folder / std::filesystem::path(kPackFileName));
    };
    EXPECT_EQ(Watch(450), check::kExitFine);
    EXPECT_EQ(packFileReads(), 2) << "the first tick's read, then one look";

    // A second watch, whose first look finds the folder unchanged: only its tick reads, and the
    // look after the write.
    WriteAt(600, Pack(1, {}));
    EXPECT_EQ(Watch(950), check::kExitFine);
    EXPECT_EQ(packFileReads(), 2 + 1 + 1);
}

// Pack 2 waits from 1200 for the tick at 2000, but the interruption comes at 1500: it is neither
// taken nor told as lost, and the watch stops at that very moment instead of going on to the tick.
TEST_F(WatchTest, InterruptionEndsTheWatchWithItsOutputWhole) {
    WriteAt(1200, Pack(2, {}));
    interrupted = [this] { return clock.Milliseconds() >= 1500; };
    EXPECT_EQ(Watch(std::nullopt), check::kExitFine);
    EXPECT_EQ(out.str(), "take\t0\t1\t0\t0\n");
    EXPECT_EQ(clock.Milliseconds(), 1500);
}

// One file of an otherwise good folder that keeps a run from starting, and the program's own
// message for it.
struct RefusalCase {
    const char* name;
    std::u16string_view fileName;
    std::optional<std::string> text;  // nullopt: the file is missing
    std::u16string_view message;
};

class WatchRefusalTest : public WatchTest, public ::testing::WithParamInterface<RefusalCase> {};

// The fixture has put both files in order, so only the one changed here can cause the refusal.
// Nothing may reach out, because the watch ends before its first event; the message goes to err,
// turned from UTF-16 into UTF-8.
TEST_P(WatchRefusalTest, StartUpsRefusalEndsTheWatchWithTheProgramsMessage) {
    const RefusalCase& refusal = GetParam();
    if (refusal.text) {
        files.Put(refusal.fileName, refusal.text);
    } else {
        files.Remove(refusal.fileName);
    }
    EXPECT_EQ(Watch(1000), check::kExitRejected);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "kursomat-check: " + check::Utf8FromUtf16(refusal.message) + "\n");
}

// The settings need two values, the period and the wait; "5\r\n" gives only the first.
const RefusalCase kRefusalCases[] = {
    {"settings_missing", kSettingsFileName, std::nullopt, texts::kSettingsFileMissing},
    {"pack_file_missing", kPackFileName, std::nullopt, texts::kPackFileMissing},
    {"settings_without_wait", kSettingsFileName, "5\r\n", texts::kSettingsUnreadable},
};

INSTANTIATE_TEST_SUITE_P(StartUp, WatchRefusalTest, ::testing::ValuesIn(kRefusalCases), CaseName{});

}  // namespace
}  // namespace kursomat::test
