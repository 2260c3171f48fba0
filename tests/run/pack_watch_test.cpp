// The tick's rules for data.xml: a new pack is taken whole and once, a text its writer may still
// be writing waits until it looks finished or has stayed the same for 2 s, and a run times out on
// whole-second marks of a monotonic clock.

#include "run/pack_watch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "case_name.h"
#include "pack/pack_file_reader.h"
#include "pack/pack_parser.h"

namespace kursomat::test {
namespace {

using Outcome = PackFileReading::Outcome;
using Verdict = TickDecision::Verdict;

// Seconds. Far beyond the times of the ticks that use it, so no timeout mixes into the tests of
// the verdicts.
constexpr float kLongWait = 1000.0f;

// A file read whole, with the id its read found.
PackFileReading Read(std::string_view text) {
    PackIdSearch id(SingleByteCodePage::Windows1251());
    return WholeFileReading(std::string(text), id);
}
PackFileReading Missing() {
    return {Outcome::WasMissing, {}};
}
PackFileReading Unreadable() {
    return {Outcome::Unreadable, {}};
}
// The file still holds pack 5, played last: the reader went no further than its id.
PackFileReading KnownId() {
    return {Outcome::KnownId, {}, 5};
}

// A watch that has already taken pack 5, so that an empty file (id 0) is a new id too.
PackWatch WatchAfterPack5() {
    // The text ends with "</pack>", so one tick is enough to take it. It is taken at 0.0, and the
    // timeouts of a watch made here count from that time until the run is started again.
    PackWatch watch{SingleByteCodePage::Windows1251()};
    const TickDecision taken =
        watch.Decide(Read("<pack id=\"5\">\r\n</pack>\r\n"), 0.0, kLongWait, false);
    // EXPECT, because a failed ASSERT returns without a value and cannot stand in a function that
    // returns one.
    EXPECT_EQ(taken.verdict, Verdict::Taken);
    return watch;
}

// ---- a file cut anywhere -----------------------------------------------------------------------

constexpr std::string_view kComplete =
    "<pack id=\"17\">\r\n"
    "<command type=\"move\" x=\"100\" y=\"200\" time=\"500\"/>\r\n"
    "<command type=\"click\" time=\"250\"/>\r\n"
    "<command type=\"down\"/>\r\n"
    "<command type=\"move\" x=\"300\" y=\"200\" time=\"1000\"/>\r\n"
    "<command type=\"up\" time=\"100\"/>\r\n"
    "</pack>\r\n";

struct StartCase {
    const char* name;
    // A function, not a ready watch: each cut needs a watch that has not yet taken pack 17, or the
    // pack would no longer be new.
    PackWatch (*make)();
};

class CutPackTest : public ::testing::TestWithParam<StartCase> {};

// The writer is caught at every byte of the file, goes on within 2 s and finishes: the ticks
// play the whole pack once and never anything else.
TEST_P(CutPackTest, PlaysOnlyTheWholePackAndOnlyOnce) {
    const CommandList whole = ParseCommands(kComplete, SingleByteCodePage::Windows1251());
    // Guards the comparison below: if the parser gave no commands, an empty pack played would
    // equal an empty `whole`.
    ASSERT_EQ(whole.size(), 5u);
    // Both ends are included: cut 0 is an empty file, and the last cut is the complete one. After
    // 11 characters the text is `<pack id="1`, which must not be taken as pack 1.
    for (std::size_t cut = 0; cut <= kComplete.size(); ++cut) {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " characters");
        PackWatch watch = GetParam().make();
        std::vector<CommandList> played;
        const auto tick = [&](std::string_view text, double at) {
            const TickDecision decision = watch.Decide(Read(text), at, kLongWait, false);
            // `commands` is read only on Taken, as it is null for an unfinished text. The list is
            // copied, so `played` does not depend on the decision.
            if (decision.verdict == Verdict::Taken) played.push_back(*decision.commands);
        };

        // Most cuts leave the text unfinished, and the pack is taken at 12.0. The last three cuts
        // already hold "</pack>", so they are taken here and the later ticks must find nothing
        // new.
        tick(kComplete.substr(0, cut), 10.0);
        tick(kComplete.substr(0, cut), 11.9);  // read unchanged, but not yet for 2 s
        tick(kComplete, 12.0);
        // Three seconds after the complete text was first seen, long enough for the 2 s rule to
        // apply; the pack must still not be played again.
        tick(kComplete, 15.0);

        // ASSERT, since `front()` on an empty vector is undefined.
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played.front(), whole);
        EXPECT_EQ(watch.LastPackId(), 17);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, CutPackTest,
    ::testing::Values(StartCase{"FreshRun",
                                [] { return PackWatch(SingleByteCodePage::Windows1251()); }},
                      StartCase{"AfterPack5", WatchAfterPack5}),
    CaseName());

// ---- a new text without "</pack>" --------------------------------------------------------------

const std::string kUnfinished = "<pack id=\"9\">\r\n<command type=\"click\"/>\r\n";
// Built from `kUnfinished`, so it must stay below it: strings in one file are initialized in the
// order of their definitions.
const std::string kUnfinishedLonger = kUnfinished + "<command type=\"up\"/>\r\n";
// Carries the id `WatchAfterPack5` has already taken. Although "</pack>" is absent, it is expected
// to be nothing new, not unfinished: the id decides first.
const std::string kSameIdAsTaken = "<pack id=\"5\">\r\n<command type=\"click\"/>\r\n";
// kUnfinished with other commands of the same size: only the bytes tell them apart.
const std::string kUnfinishedSameSize = "<pack id=\"9\">\r\n<command type=\"CLICK\"/>\r\n";

struct WatchStep {
    // Seconds on the watch's clock. The steps of a case run in order on one watch, so the times
    // must not go back; two steps may share a time.
    double at;
    std::optional<PackFileReading> reading;  // nullopt: the run is stopped and started again
    // Not looked at in a step without a reading; such a step has a value here only to fill the
    // field.
    Verdict expected;
};

struct SettleCase {
    const char* name;
    std::vector<WatchStep> steps;
};

class UnfinishedTextTest : public ::testing::TestWithParam<SettleCase> {};

TEST_P(UnfinishedTextTest, IsTakenOnceItHasStayedTheSameForTwoSeconds) {
    PackWatch watch = WatchAfterPack5();
    for (const WatchStep& step : GetParam().steps) {
        SCOPED_TRACE("tick at " + std::to_string(step.at));
        if (!step.reading) {
            // Stop and start share the step's time. The watch forgets pack 5 as well as the text
            // it was waiting on, so id 9 is still new afterwards.
            watch.RunStops();
            watch.RunStarts(step.at);
            continue;
        }
        // EXPECT lets the later steps run after a wrong verdict, and the trace names the tick that
        // failed.
        EXPECT_EQ(watch.Decide(*step.reading, step.at, kLongWait, false).verdict, step.expected);
    }
}

// The 2 s count from the first read of a text and start again when the bytes change, the id is a
// known one, or the file is missing. An unreadable file leaves the count alone. In the second case
// the longer text is first read at 11.5, so 13.0 is only 1.5 s later and still unfinished, while
// 13.5 completes the 2 s.
INSTANTIATE_TEST_SUITE_P(
    Sequences, UnfinishedTextTest,
    ::testing::Values(SettleCase{"TakenAtTheFirstTickTwoSecondsAfterTheFirstRead",
                                 {{10.0, Read(kUnfinished), Verdict::Unfinished},
                                  {11.0, Read(kUnfinished), Verdict::Unfinished},
                                  {11.999, Read(kUnfinished), Verdict::Unfinished},
                                  {12.0, Read(kUnfinished), Verdict::Taken},
                                  {12.1, Read(kUnfinished), Verdict::NothingNew}}},
                      SettleCase{"ChangedTextStartsTheWaitAgain",
                                 {{10.0, Read(kUnfinished), Verdict::Unfinished},
                                  {11.5, Read(kUnfinishedLonger), Verdict::Unfinished},
                                  {13.0, Read(kUnfinishedLonger), Verdict::Unfinished},
                                  {13.5, Read(kUnfinishedLonger), Verdict::Taken}}},
                      // The text came back, but it did not stay the same all along.
                      SettleCase{"TextThatChangedAndCameBackStartsAgain",
                                 {{10.0, Read(kUnfinished), Verdict::Unfinished},
                                  {11.0, Read(kUnfinishedLonger), Verdict::Unfinished},
                                  {12.0, Read(kUnfinished), Verdict::Unfinished},
                                  {13.0, Read(kUnfinished), Verdict::Unfinished},
                                  {14.0, Read(kUnfinished), Verdict::Taken}}},
                      SettleCase{"OtherTextOfTheSameSizeStartsTheWaitAgain",
                                 {{10.0, Read(kUnfinished), Verdict::Unfinished},
                                  {11.0, Read(kUnfinishedSameSize), Verdict::Unfinished},
                                  {12.0, Read(kUnfinishedSameSize), Verdict::Unfinished},
                                  {13.0, Read(kUnfinishedSameSize), Verdict::Taken}}},
                      // 2.3 - 0.3 is a little less than 2 in binary.
                      SettleCase{"TicksTwoSecondsApartAtTimesNotExactInBinary",
                                 {{0.3, Read(kUnfinished), Verdict::Unfinished},
                                  {2.3, Read(kUnfinished), Verdict::Taken}}},
                      SettleCase{"PlayedIdReadOnlyAsFarAsTheIdStartsTheWaitAgain",
                                 {{10.0, Read(kUnfinished), Verdict::Unfinished},
                                  {11.0, KnownId(), Verdict::NothingNew},
                                  {12.0, Read(kUnfinished), Verdict::Unfinished},
                                  {13.5, Read(kUnfinished), Verdict::Unfinished},
                                  {14.0, Read(kUnfinished), Verdict::Taken}}},
                      SettleCase{"SameIdAgainStartsTheWaitAgain",
                                 {{10.0, Read(kUnfinished), Verdict::Unfinished},
                                  {11.0, Read(kSameIdAsTaken), Verdict::NothingNew},
                                  {12.5, Read(kUnfinished), Verdict::Unfinished},
                                  {14.0, Read(kUnfinished), Verdict::Unfinished},
                                  {14.5, Read(kUnfinished), Verdict::Taken}}},
                      SettleCase{"UnreadableFileNeitherCountsNorResets",
                                 {{10.0, Read(kUnfinished), Verdict::Unfinished},
                                  {11.0, Unreadable(), Verdict::NothingNew},
                                  {12.0, Unreadable(), Verdict::NothingNew},
                                  {12.0, Read(kUnfinished), Verdict::Taken}}},
                      // An empty file after a pack is a new id, 0, without "</pack>": once it has
                      // stayed empty for 2 s it is pack 0, with no commands.
                      SettleCase{"EmptyFileIsPackZeroOnceSettled",
                                 {{10.0, Read(""), Verdict::Unfinished},
                                  {11.0, Read(""), Verdict::Unfinished},
                                  {12.0, Read(""), Verdict::Taken},
                                  {13.0, Read(""), Verdict::NothingNew}}},
                      SettleCase{"MissingFileStartsTheWaitAgain",
                                 {{10.0, Read(""), Verdict::Unfinished},
                                  {11.0, Missing(), Verdict::Unfinished},
                                  {12.5, Read(""), Verdict::Unfinished},
                                  {13.0, Read(""), Verdict::Taken}}},
                      SettleCase{"StopAndStartForgetTheWait",
                                 {{10.0, Read(kUnfinished), Verdict::Unfinished},
                                  {11.0, std::nullopt, Verdict::NothingNew},
                                  {12.0, Read(kUnfinished), Verdict::Unfinished},
                                  {13.5, Read(kUnfinished), Verdict::Unfinished},
                                  {14.0, Read(kUnfinished), Verdict::Taken}}},
                      SettleCase{"FinishedTextIsTakenAtOnce",
                                 {{10.0, Read(kUnfinished + "</pack>\r\n"), Verdict::Taken}}}),
    CaseName());

TEST(PackWatchTest, OnlyTickTakesAnUnfinishedTextAsItReadsIt) {
    PackWatch watch = WatchAfterPack5();

    // The last argument marks the only tick there will be: with no later tick to compare with, the
    // text is taken at its first read. The same call with false is Unfinished in the next test.
    const TickDecision decision = watch.Decide(Read(kUnfinished), 10.0, kLongWait, true);

    ASSERT_EQ(decision.verdict, Verdict::Taken);
    EXPECT_EQ(decision.id, 9);
    // The command has no x, y or time in the text, so all three are expected as 0.
    EXPECT_THAT(*decision.commands,
                ::testing::ElementsAre(CommandItem{CommandCode::Click, 0, 0, 0}));
}

TEST(PackWatchTest, UnfinishedTextNamesItsIdAndRecordsNothing) {
    PackWatch watch = WatchAfterPack5();

    const TickDecision decision = watch.Decide(Read(kUnfinished), 10.0, kLongWait, false);

    EXPECT_EQ(decision.id, 9);
    EXPECT_EQ(decision.commands, nullptr);
    EXPECT_EQ(watch.LastPackId(), 5);
    // The wait still counts from pack 5, taken at 0 s: 11 whole seconds are more than 10.
    EXPECT_TRUE(watch.Decide(Unreadable(), 11.0, 10, false).timedOut);
}

// ---- the timeout -------------------------------------------------------------------------------

struct TimeoutCase {
    const char* name;
    double packAt;  // when the last new pack was taken
    double tickAt;
    float waitSeconds;
    bool timesOut;
};

class TimeoutTest : public ::testing::TestWithParam<TimeoutCase> {};

// All cases fit one rule: the whole part of `tickAt` less the whole part of `packAt` must be
// greater than the wait. From 1000.9 to 1011.0 that is 1011 - 1000 = 11, more than 10, though only
// 10.1 s have passed; from 1000.0 to 1010.99 it is 10, which is not more.
TEST_P(TimeoutTest, CountsWholeSecondMarksPassed) {
    const TimeoutCase& c = GetParam();
    PackWatch watch{SingleByteCodePage::Windows1251()};
    // Takes the pack and so sets the time the count starts from. If this failed, the second tick
    // would say nothing about the timeout, hence ASSERT.
    ASSERT_EQ(watch.Decide(Read("<pack id=\"5\"></pack>"), c.packAt, c.waitSeconds, false).verdict,
              Verdict::Taken);

    // The same text again is no new pack, so the count is not set anew and only the time differs.
    const TickDecision decision =
        watch.Decide(Read("<pack id=\"5\"></pack>"), c.tickAt, c.waitSeconds, false);

    EXPECT_EQ(decision.verdict, Verdict::NothingNew);
    EXPECT_EQ(decision.timedOut, c.timesOut);
}

// A fractional wait is compared as it is: 11 marks exceed 10.5, 10 do not. With a wait of -1 even
// 0 marks are more, so the run times out in the same second.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeoutTest,
    ::testing::Values(TimeoutCase{"ElapsedEqualToTheWait", 1000.0, 1010.0, 10, false},
                      TimeoutCase{"OneSecondMore", 1000.0, 1011.0, 10, true},
                      TimeoutCase{"JustBeforeTheMark", 1000.0, 1010.999, 10, false},
                      // Eleven marks passed in a little over ten seconds.
                      TimeoutCase{"MarksNotSpans", 1000.9, 1011.0, 10, true},
                      TimeoutCase{"TenMarksInAlmostEleven", 1000.0, 1010.99, 10, false},
                      TimeoutCase{"FractionalWait", 1000.0, 1011.0, 10.5f, true},
                      TimeoutCase{"FractionalWaitNotYet", 1000.0, 1010.5, 10.5f, false},
                      TimeoutCase{"NegativeWaitAtOnce", 1000.0, 1000.0, -1, true}),
    CaseName());

TEST(PackWatchTest, NoTimeoutBeforeTheFirstPack) {
    PackWatch watch{SingleByteCodePage::Windows1251()};
    // No pack was taken and `RunStarts` was not called, so there is no time to count from, however
    // late the tick.
    EXPECT_FALSE(watch.Decide(Read(""), 1e6, 10, false).timedOut);
}

TEST(PackWatchTest, UnfinishedOrUnreadableTicksStillTimeOut) {
    PackWatch watch = WatchAfterPack5();
    // The count runs from 0.0, when pack 5 was taken, so both ticks are far past the 10 s. The
    // second one shows that the timeout is reported again, not just once, and that it does not
    // depend on the file being readable.
    EXPECT_TRUE(watch.Decide(Read(kUnfinished), 1001.0, 10, false).timedOut);
    EXPECT_TRUE(watch.Decide(Unreadable(), 1002.0, 10, false).timedOut);
}

TEST(PackWatchTest, RunStartedAgainCountsFromItsStart) {
    PackWatch watch = WatchAfterPack5();
    watch.RunStops();
    watch.RunStarts(500.0);

    EXPECT_EQ(watch.LastPackId(), 0);
    // After the restart the count runs from 500.0, not from pack 5: 510 gives 10 marks, equal to
    // the wait, and 511 gives 11. The empty file is read for only one second here, too short to be
    // taken as a pack and set the count anew.
    EXPECT_FALSE(watch.Decide(Read(""), 510.0, 10, false).timedOut);
    EXPECT_TRUE(watch.Decide(Read(""), 511.0, 10, false).timedOut);
}

}  // namespace
}  // namespace kursomat::test
