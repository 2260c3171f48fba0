// One tick as the program's repeat timer and kursomat-check's watch make it: data.xml read whole
// for a new pack and no further than the id of the pack taken last, a run whose timer stays
// disarmed taking a text as it was read, and the clock read after the file.

#include "run/run_tick.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "fake_desktop.h"
#include "fake_files.h"
#include "written_files.h"

namespace kursomat::test {
namespace {

using Outcome = PackFileReading::Outcome;
using Verdict = TickDecision::Verdict;

class RunTickTest : public ::testing::Test {
protected:
    // A wait of 10 s for a new pack.
    TickOutcome Tick(float repeatSeconds = 1.0f) {
        return RunTick(watch_, files_, files_.folder, clock_, {repeatSeconds, 10.0f});
    }

    FakeFiles files_;
    FakeClock clock_;

private:
    PackWatch watch_{SingleByteCodePage::Windows1251()};
};

TEST_F(RunTickTest, TakesANewPackReadWholeThenReadsItNoFurtherThanItsId) {
    const std::string pack = Pack(7, {Click(), Click(), Click(), Click()});
    files_.Put(kPackFileName, pack);

    const TickOutcome first = Tick();
    const TickOutcome second = Tick();

    EXPECT_EQ(first.reading.outcome, Outcome::Read);
    EXPECT_EQ(first.decision.verdict, Verdict::Taken);
    EXPECT_EQ(first.decision.id, 7);
    ASSERT_NE(first.decision.commands, nullptr);
    EXPECT_EQ(first.decision.commands->size(), 4u);
    EXPECT_EQ(second.reading.outcome, Outcome::KnownId);
    EXPECT_LT(files_.bytesHandedOut, pack.size());
    EXPECT_EQ(second.decision.verdict, Verdict::NothingNew);
}

// A new id without `</pack>` after it waits to stay the same, unless this tick is the run's only
// one: a negative period leaves the timer disarmed, a positive one that rounds to 0 ms arms the
// shortest.
struct PeriodCase {
    const char* name;
    float repeatSeconds;
    Verdict verdict;
};

class RunTickPeriodTest : public RunTickTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(RunTickPeriodTest, TakesAnUnfinishedTextOnlyOnTheRunsOnlyTick) {
    files_.Put(kPackFileName, UnfinishedPack(7, {Click()}));

    EXPECT_EQ(Tick(GetParam().repeatSeconds).decision.verdict, GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(Periods, RunTickPeriodTest,
                         ::testing::Values(PeriodCase{"Negative", -1.0f, Verdict::Taken},
                                           PeriodCase{"RoundsToZero", 0.0001f, Verdict::Unfinished},
                                           PeriodCase{"OneSecond", 1.0f, Verdict::Unfinished}),
                         CaseName());

// The read of a new text took 11 s (a large file on a slow disk): the decision is about the text
// just read, at the time it was read, so the 10 s wait since pack 7 has run out.
TEST_F(RunTickTest, ReadsTheClockAfterTheFile) {
    files_.Put(kPackFileName, Pack(7));
    Tick();
    files_.Put(kPackFileName, UnfinishedPack(8, {}));
    files_.afterFirstBlock = [this] { clock_.now += 11; };

    const TickDecision decision = Tick().decision;

    EXPECT_EQ(decision.verdict, Verdict::Unfinished);
    EXPECT_TRUE(decision.timedOut);
}

}  // namespace
}  // namespace kursomat::test
