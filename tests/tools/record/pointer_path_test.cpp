// The path's stretches: straight bits merged within 2 pixels, corners and reversals kept,
// silences as stand-stills.

#include "kursomat_check/record/pointer_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"

// Failures print the records by their fields.
namespace kursomat::check {

inline void PrintTo(const TimedPoint& point, std::ostream* out) {
    *out << "(" << point.point.x << ", " << point.point.y << " @" << point.milliseconds << ")";
}

}  // namespace kursomat::check

namespace kursomat::test {
namespace {

using check::StretchEnds;
using check::TimedPoint;

struct PathCase {
    std::string name;
    std::vector<TimedPoint> events;
    std::vector<TimedPoint> ends;
};

class StretchEndsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(StretchEndsTest, KeepsThePointsThatGlidesMustPassThrough) {
    EXPECT_EQ(StretchEnds(GetParam().events), GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StretchEndsTest,
    ::testing::Values(
        PathCase{"one_event", {{{5, 6}, 0}}, {{{5, 6}, 0}}},
        PathCase{"wobble_within_two_pixels",
                 {{{0, 0}, 0}, {{10, 1}, 10}, {{20, -2}, 20}, {{30, 2}, 30}, {{40, 0}, 40}},
                 {{{0, 0}, 0}, {{40, 0}, 40}}},
        PathCase{"three_pixels_off_is_a_corner",
                 {{{0, 0}, 0}, {{20, 3}, 20}, {{40, 0}, 40}},
                 {{{0, 0}, 0}, {{20, 3}, 20}, {{40, 0}, 40}}},
        // 2.24 pixels off the slanted line from the first point to the last.
        PathCase{"just_over_two_pixels_off_is_a_corner",
                 {{{0, 0}, 0}, {{19, 12}, 20}, {{40, 20}, 40}},
                 {{{0, 0}, 0}, {{19, 12}, 20}, {{40, 20}, 40}}},
        // The glide is uniform: only where the path bends counts, not how fast it went.
        PathCase{"speed_changes_on_a_straight_line",
                 {{{0, 0}, 0}, {{2, 0}, 10}, {{4, 0}, 20}, {{30, 0}, 30}, {{40, 0}, 40}},
                 {{{0, 0}, 0}, {{40, 0}, 40}}},
        PathCase{"a_corner",
                 {{{0, 0}, 0}, {{10, 0}, 10}, {{20, 0}, 20}, {{20, 10}, 30}, {{20, 20}, 40}},
                 {{{0, 0}, 0}, {{20, 0}, 20}, {{20, 20}, 40}}},
        // Every point lies on the line through the ends, but the path turned back.
        PathCase{"there_and_back_on_one_line",
                 {{{0, 0}, 0}, {{20, 0}, 10}, {{40, 0}, 20}, {{20, 0}, 30}, {{10, 0}, 40}},
                 {{{0, 0}, 0}, {{40, 0}, 20}, {{10, 0}, 40}}},
        PathCase{"a_zigzag_keeps_every_turn",
                 {{{0, 0}, 0},
                  {{10, 10}, 10},
                  {{20, 0}, 20},
                  {{30, 10}, 30},
                  {{40, 0}, 40},
                  {{50, 10}, 50}},
                 {{{0, 0}, 0},
                  {{10, 10}, 10},
                  {{20, 0}, 20},
                  {{30, 10}, 30},
                  {{40, 0}, 40},
                  {{50, 10}, 50}}},
        // The pointer stood on (10, 0) until one step before it moved on.
        PathCase{"a_silence_is_a_stand_still",
                 {{{0, 0}, 0}, {{10, 0}, 10}, {{20, 0}, 100}, {{30, 0}, 110}},
                 {{{0, 0}, 0}, {{10, 0}, 10}, {{10, 0}, 90}, {{30, 0}, 110}}},
        PathCase{"a_silence_of_50_ms_is_a_slow_bit",
                 {{{0, 0}, 0}, {{10, 0}, 10}, {{20, 0}, 60}, {{30, 0}, 70}},
                 {{{0, 0}, 0}, {{30, 0}, 70}}},
        PathCase{"a_silence_just_over_50_ms_stands",
                 {{{0, 0}, 0}, {{10, 0}, 10}, {{20, 0}, 60.5}, {{30, 0}, 70.5}},
                 {{{0, 0}, 0}, {{10, 0}, 10}, {{10, 0}, 50.5}, {{30, 0}, 70.5}}},
        // An event on the spot where the pointer stood (a press after a rest) ends the
        // stand-still itself.
        PathCase{"a_stand_still_up_to_an_event_on_its_spot",
                 {{{0, 0}, 0}, {{10, 0}, 10}, {{10, 0}, 300}},
                 {{{0, 0}, 0}, {{10, 0}, 10}, {{10, 0}, 300}}}),
    CaseName{});

}  // namespace
}  // namespace kursomat::test
