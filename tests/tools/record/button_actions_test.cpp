// The buttons as a pack's commands: clicks, drags by time and by motion, right clicks, and what a
// pack cannot play, noted.

#include "kursomat_check/record/button_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"

// Failures print the records by their fields.
namespace kursomat::check {

// Google Test finds PrintTo through the argument's namespace, so it has to stand in the one of
// ButtonAction; elsewhere failures would fall back to a dump of bytes.
inline void PrintTo(const ButtonAction& action, std::ostream* out) {
    *out << "(" << static_cast<int>(action.code) << " at event " << action.event << ", resumes "
         << action.resumes << ")";
}

}  // namespace kursomat::check

namespace kursomat::test {
namespace {

using check::ButtonAction;
using check::ReadButtons;
using enum RecordedInput;

// The rows are written in milliseconds and the event holds seconds, so 80 becomes 0.08. With the
// default point the events share one spot, and only the time decides.
RecordedPointerEvent At(double milliseconds, RecordedInput input, Point point = {100, 100}) {
    return {input, point, milliseconds / 1000.0};
}

struct ButtonCase {
    std::string name;
    std::vector<RecordedPointerEvent> events;
    // The two numbers are indexes into events: where the command stands and where it ends. A click
    // pressed at event 1 and released at event 2 is {Click, 1, 2}, while a lone down or up has the
    // same index twice.
    std::vector<ButtonAction> actions;
    std::vector<std::string> notes;
};

class ReadButtonsTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ReadButtonsTest, GivesTheCommandsAndNotesWhatItLeavesOut) {
    const check::ButtonReading reading = ReadButtons(GetParam().events);
    // Both lists are compared whole and in order, so an empty list of notes means that nothing may
    // be noted.
    EXPECT_EQ(reading.actions, GetParam().actions);
    EXPECT_EQ(reading.notes, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ReadButtonsTest,
    ::testing::Values(
        ButtonCase{"a_click", {At(0, LeftDown), At(80, LeftUp)}, {{CommandCode::Click, 0, 1}}, {}},
        ButtonCase{"held_300_ms_is_still_a_click",
                   {At(0, Move), At(10, LeftDown), At(310, LeftUp)},
                   {{CommandCode::Click, 1, 2}},
                   {}},
        ButtonCase{"held_longer_is_a_drag",
                   {At(0, LeftDown), At(301, LeftUp)},
                   {{CommandCode::LeftDown, 0, 0}, {CommandCode::LeftUp, 1, 1}},
                   {}},
        // In whole milliseconds 301, not cut to 300.
        ButtonCase{"held_300_7_ms_rounds_to_a_drag",
                   {At(0, LeftDown), At(300.7, LeftUp)},
                   {{CommandCode::LeftDown, 0, 0}, {CommandCode::LeftUp, 1, 1}},
                   {}},
        ButtonCase{"two_pixels_of_jitter_is_still_a_click",
                   {At(0, LeftDown), At(20, Move, {102, 100}), At(40, LeftUp, {100, 102})},
                   {{CommandCode::Click, 0, 2}},
                   {}},
        ButtonCase{"three_pixels_of_motion_is_a_drag",
                   {At(0, LeftDown), At(20, Move, {103, 100}), At(40, LeftUp, {100, 100})},
                   {{CommandCode::LeftDown, 0, 0}, {CommandCode::LeftUp, 2, 2}},
                   {}},
        // Two pixels across and one down: 2.24 pixels away.
        ButtonCase{"a_wobble_just_over_two_pixels_is_a_drag",
                   {At(0, LeftDown), At(20, Move, {102, 101}), At(40, LeftUp, {100, 100})},
                   {{CommandCode::LeftDown, 0, 0}, {CommandCode::LeftUp, 2, 2}},
                   {}},
        ButtonCase{"released_elsewhere_is_a_drag",
                   {At(0, LeftDown), At(40, LeftUp, {100, 110})},
                   {{CommandCode::LeftDown, 0, 0}, {CommandCode::LeftUp, 1, 1}},
                   {}},
        // The context menu opens at the release, however long the press.
        ButtonCase{"a_long_right_press_is_a_right_click",
                   {At(0, RightDown), At(1000, RightUp)},
                   {{CommandCode::RightClick, 0, 1}},
                   {}},
        ButtonCase{"a_right_drag_is_left_out",
                   {At(0, Move), At(100, RightDown), At(150, Move, {150, 100}),
                    At(200, RightUp, {150, 100})},
                   {},
                   {"at 100 ms: a right drag left out (its pointer path is kept)"}},
        ButtonCase{"middle_side_and_wheel_are_left_out",
                   {At(0, MiddleDown), At(50, MiddleUp), At(100, SideDown), At(150, SideUp),
                    At(200, Wheel)},
                   {},
                   {"at 0 ms: a middle-button press left out",
                    "at 100 ms: a side-button press left out", "at 200 ms: a wheel turn left out"}},
        ButtonCase{"releases_of_presses_before_the_recording",
                   {At(0, Move), At(30, LeftUp), At(60, RightUp)},
                   {},
                   {"at 30 ms: a left release without its press (held when the recording began) "
                    "left out",
                    "at 60 ms: a right release without its press (held when the recording began) "
                    "left out"}},
        ButtonCase{"presses_held_at_the_stop",
                   {At(0, Move), At(30, LeftDown), At(60, RightDown)},
                   {{CommandCode::LeftDown, 1, 1}},
                   {"at 30 ms: the left button was still down when the recording stopped: the "
                    "pack leaves it down",
                    "at 60 ms: a right press not released before the stop left out"}},
        // Each command stands where its event came, whichever release was first.
        ButtonCase{"a_right_click_inside_a_drag",
                   {At(0, LeftDown), At(100, Move, {200, 100}), At(150, RightDown, {200, 100}),
                    At(200, RightUp, {200, 100}), At(250, LeftUp, {200, 100})},
                   {{CommandCode::LeftDown, 0, 0},
                    {CommandCode::RightClick, 2, 3},
                    {CommandCode::LeftUp, 4, 4}},
                   {}}),
    CaseName{});

}  // namespace
}  // namespace kursomat::test
