/*
 * Checks which points a move command sends to the pointer and how many step waits it asks for.
 * Each test prepares the fake pointer, plays a short command list through the fixture, then
 * compares the recorded positions and waits. The table covers rounding, jumps and very large
 * offsets; the tests after it cover a glide of one second and a pointer whose position cannot be
 * read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "case_name.h"
#include "playback_fixture.h"

namespace kursomat::test {
namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();

// In a case with steps, sets holds the starting point, the points on the way and the target once
// more at the end, with one wait after each set but the last.
struct GlideCase {
    const char* name;
    Point from;
    CommandItem move;
    std::vector<Point> sets;
    int stepWaits;
};

class GlideTest : public PlaybackTest, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(GlideTest, SetsEveryPointThenTheTarget) {
    const GlideCase& c = GetParam();
    // Must be set before the play, because the glide starts from the position it reads.
    pointer.current = c.from;
    Play({c.move});
    EXPECT_EQ(pointer.Positions(), c.sets);
    EXPECT_EQ(pointer.events.size(), c.sets.size()) << "a move presses no button";
    EXPECT_EQ(recorder.Count(WaitKind::Step), c.stepWaits);
    EXPECT_EQ(recorder.Count(WaitKind::Pause), 0);
}

// A time of 20 gives points 0, 1 and 2. From 100 to 105 their offsets are 0, 2.5 and 5; 2.5 rounds
// to the even 2, and the last is 5, not twice the rounded 2. The count of steps rounds the same
// way: 15 and 25 both give 2, 6 gives 1 and 5 gives none.
const GlideCase kGlideCases[] = {
    {"HalfOffsetRoundsDownToEven",
     {100, 100},
     Move(105, 100, 20),
     {{100, 100}, {102, 100}, {105, 100}, {105, 100}},
     3},
    {"FractionalStepsOvershoot", {0, 0}, Move(30, 0, 15), {{0, 0}, {20, 0}, {40, 0}, {30, 0}}, 3},
    {"FractionalStepsFallShort", {0, 0}, Move(10, 0, 25), {{0, 0}, {4, 0}, {8, 0}, {10, 0}}, 3},
    {"NegativeHalfOffsetRoundsToEven",
     {10, 0},
     Move(5, 0, 20),
     {{10, 0}, {8, 0}, {5, 0}, {5, 0}},
     3},
    {"HalfOffsetRoundsUpToEven", {0, 0}, Move(0, 7, 20), {{0, 0}, {0, 4}, {0, 7}, {0, 7}}, 3},
    {"FarthestOvershoot", {0, 0}, Move(100, 0, 6), {{0, 0}, {167, 0}, {100, 0}}, 2},
    {"NoWholeStep", {50, 50}, Move(80, 20, 5), {{50, 50}, {80, 20}}, 1},
    {"ZeroTimeJumps", {50, 50}, Move(80, 20, 0), {{80, 20}}, 0},
    {"NegativeTimeJumps", {50, 50}, Move(80, 20, -10), {{80, 20}}, 0},
    {"OffsetsBeyond16Bits",
     {0, 0},
     Move(100000, -100000, 20),
     {{0, 0}, {50000, -50000}, {100000, -100000}, {100000, -100000}},
     3},
    {"OffsetBeyond32BitsSaturates",
     {1000, 0},
     Move(kLargest, 0, 6),
     {{1000, 0}, {kLargest, 0}, {kLargest, 0}},
     2},
    {"NegativeOffsetBeyond32BitsSaturates",
     {-1000, 0},
     Move(kSmallest, 0, 6),
     {{-1000, 0}, {kSmallest, 0}, {kSmallest, 0}},
     2},
};

INSTANTIATE_TEST_SUITE_P(Moves, GlideTest, ::testing::ValuesIn(kGlideCases), CaseName());

using GlideTimingTest = PlaybackTest;

TEST_F(GlideTimingTest, OneSecondMakes102SetsAnd101StepWaits) {
    Play({Move(1000, -500, 1000)});
    const std::vector<Point> sets = pointer.Positions();
    // An assertion that ends the test, since the lines below index up to 101.
    ASSERT_EQ(sets.size(), 102u);
    EXPECT_EQ(sets[0], Point(0, 0));
    EXPECT_EQ(sets[1], Point(10, -5));
    EXPECT_EQ(sets[50], Point(500, -250));
    EXPECT_EQ(sets[100], Point(1000, -500));
    EXPECT_EQ(sets[101], Point(1000, -500));
    EXPECT_EQ(recorder.Count(WaitKind::Step), 101);
    EXPECT_EQ(recorder.requests.front(), WaitRecorder::Request(WaitKind::Step, 10));
    // Every step lasts more than its 10 ms.
    EXPECT_GT(Elapsed(), 1.01);
}

using UnreadablePointerTest = PlaybackTest;

TEST_F(UnreadablePointerTest, FirstMoveStartsAtTheOrigin) {
    pointer.current = {500, 500};
    pointer.failReads = true;
    Play({Move(10, 0, 10)});
    EXPECT_EQ(pointer.Positions(), std::vector<Point>({{0, 0}, {10, 0}, {10, 0}}));
}

TEST_F(UnreadablePointerTest, LaterMoveStartsAtThePreviousMovesRead) {
    pointer.current = {100, 100};
    // Reads fail from the click's pause on, after the first move read (100, 100).
    scripted.AtPump(1, [this] { pointer.failReads = true; });
    Play({Move(200, 100, 0), {CommandCode::Click, 0, 0, 10}, Move(300, 100, 20)});
    // The last glide starts at (100, 100), the position read by the first move, although the
    // pointer stands at (200, 100) by then.
    EXPECT_EQ(pointer.Positions(),
              std::vector<Point>({{200, 100}, {100, 100}, {200, 100}, {300, 100}, {300, 100}}));
}

}  // namespace
}  // namespace kursomat::test
