// A recording as a pack's commands: the glides and their times on the running clock,
// stand-stills, clicks with their holds, drags, and a long recording that keeps its time.

#include "kursomat_check/record/recorded_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "command_item_printer.h"
#include "kursomat_check/play/simulated_desktop.h"

namespace kursomat::test {
namespace {

using check::CommandsOfRecording;
using enum RecordedInput;

// The cases are written in milliseconds, while the recorder's events carry seconds.
RecordedPointerEvent At(double milliseconds, RecordedInput input, Point point) {
    return {input, point, milliseconds / 1000.0};
}

CommandItem MoveTo(std::int32_t x, std::int32_t y, std::int32_t time) {
    return {CommandCode::Move, x, y, time};
}

// A button command has no point of its own: it acts where the pointer stands, and its time field
// holds the pause after it.
CommandItem Button(CommandCode code, std::int32_t pause) {
    return {code, 0, 0, pause};
}

// Events are given in the order of their time. The commands include the opening move of time 0
// that puts the pointer at the first event's point, even when that event is a press.
struct RecordingCase {
    std::string name;
    std::vector<RecordedPointerEvent> events;
    CommandList commands;
    std::vector<std::string> notes;
};

// The expected times follow one sum: a move with a time takes that time and one 10 ms step more, a
// move of time 0 takes nothing, and a button command takes its pause. In
// times_rounded_on_the_running_clock the moves of 90, 80 and 90 end at 100, 190 and 290 ms. When a
// case's expected times change, add them up this way and compare with its last event.
class CommandsOfRecordingTest : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(CommandsOfRecordingTest, GivesTheCommandsThatPlayItAgain) {
    // Both lists are compared whole, so an extra command, another order or an unexpected note
    // fails the case.
    const check::RecordedCommands recorded = CommandsOfRecording(GetParam().events);
    EXPECT_EQ(recorded.commands, GetParam().commands);
    EXPECT_EQ(recorded.notes, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, CommandsOfRecordingTest,
    ::testing::Values(
        RecordingCase{"nothing_recorded", {}, {}, {}},
        RecordingCase{"first_a_move_of_time_0", {At(0, Move, {5, 6})}, {MoveTo(5, 6, 0)}, {}},
        RecordingCase{"a_glide_is_its_stretch_less_one_step",
                      {At(0, Move, {0, 0}), At(20, Move, {20, 0}), At(40, Move, {40, 0}),
                       At(60, Move, {60, 0}), At(80, Move, {80, 0}), At(100, Move, {100, 0})},
                      {MoveTo(0, 0, 0), MoveTo(100, 0, 90)},
                      {}},
        // Ends at 96, 192, 288 ms: rounded on the clock to 100, 190, 290, not one by one to 100,
        // 200, 300.
        RecordingCase{"times_rounded_on_the_running_clock",
                      {At(0, Move, {0, 0}), At(48, Move, {25, 0}), At(96, Move, {50, 0}),
                       At(144, Move, {50, 25}), At(192, Move, {50, 50}), At(240, Move, {25, 50}),
                       At(288, Move, {0, 50})},
                      {MoveTo(0, 0, 0), MoveTo(50, 0, 90), MoveTo(50, 50, 80), MoveTo(0, 50, 90)},
                      {}},
        RecordingCase{"a_stretch_of_one_step_is_a_jump_and_the_next_makes_up",
                      {At(0, Move, {0, 0}), At(10, Move, {30, 0}), At(25, Move, {30, 20}),
                       At(40, Move, {30, 40})},
                      {MoveTo(0, 0, 0), MoveTo(30, 0, 0), MoveTo(30, 40, 30)},
                      {}},
        RecordingCase{"a_stand_still_is_a_move_to_the_same_point",
                      {At(0, Move, {0, 0}), At(10, Move, {10, 0}), At(20, Move, {20, 0}),
                       At(520, Move, {30, 0}), At(530, Move, {40, 0})},
                      {MoveTo(0, 0, 0), MoveTo(20, 0, 10), MoveTo(20, 0, 480), MoveTo(40, 0, 10)},
                      {}},
        RecordingCase{
            "a_click_with_its_hold_in_its_pause",
            {At(0, Move, {0, 0}), At(20, Move, {20, 0}), At(40, Move, {40, 0}),
             At(60, LeftDown, {40, 0}), At(140, LeftUp, {40, 0}), At(150, Move, {60, 0}),
             At(160, Move, {80, 0})},
            {MoveTo(0, 0, 0), MoveTo(40, 0, 50), Button(CommandCode::Click, 80), MoveTo(80, 0, 10)},
            {}},
        // The glide ends at 26 ms, on the clock at 30: the click's 2 ms of hold are already
        // past, and its pause cannot give them back.
        RecordingCase{"a_short_click_after_a_glide_rounded_up_has_no_pause",
                      {At(0, Move, {0, 0}), At(25, Move, {25, 0}), At(26, LeftDown, {25, 0}),
                       At(28, LeftUp, {25, 0})},
                      {MoveTo(0, 0, 0), MoveTo(25, 0, 20), Button(CommandCode::Click, 0)},
                      {}},
        RecordingCase{"a_rest_after_a_click_is_part_of_its_pause",
                      {At(0, Move, {0, 0}), At(10, LeftDown, {0, 0}), At(90, LeftUp, {0, 0}),
                       At(600, Move, {20, 0}), At(610, Move, {40, 0})},
                      {MoveTo(0, 0, 0), Button(CommandCode::Click, 590), MoveTo(40, 0, 10)},
                      {}},
        RecordingCase{
            "a_long_press_is_down_then_up",
            {At(0, LeftDown, {5, 5}), At(500, LeftUp, {5, 5})},
            {MoveTo(5, 5, 0), Button(CommandCode::LeftDown, 500), Button(CommandCode::LeftUp, 0)},
            {}},
        RecordingCase{"a_drag_is_down_moves_up",
                      {At(0, LeftDown, {0, 0}), At(25, Move, {50, 0}), At(50, Move, {100, 0}),
                       At(60, LeftUp, {100, 0})},
                      {MoveTo(0, 0, 0), Button(CommandCode::LeftDown, 0), MoveTo(100, 0, 50),
                       Button(CommandCode::LeftUp, 0)},
                      {}},
        // The last command's pause runs to the last event: a click's hold, in whole milliseconds.
        RecordingCase{"a_right_click_at_the_end_keeps_its_hold",
                      {At(0, Move, {0, 0}), At(30, Move, {30, 0}), At(40, RightDown, {30, 0}),
                       At(97.4, RightUp, {30, 0})},
                      {MoveTo(0, 0, 0), MoveTo(30, 0, 30), Button(CommandCode::RightClick, 57)},
                      {}},
        // The left click's pause runs to its release; the right click pressed inside it plays
        // after it, and the wobble inside the left click, which a glide would follow 4 pixels
        // back, is no path of either.
        RecordingCase{"a_right_click_inside_a_left_click",
                      {At(0, Move, {0, 0}), At(10, LeftDown, {0, 0}), At(20, Move, {2, 0}),
                       At(30, RightDown, {2, 0}), At(60, RightUp, {2, 0}), At(80, Move, {-2, 0}),
                       At(100, LeftUp, {0, 0}), At(110, Move, {20, 0}), At(120, Move, {40, 0})},
                      {MoveTo(0, 0, 0), Button(CommandCode::Click, 100),
                       Button(CommandCode::RightClick, 0), MoveTo(40, 0, 10)},
                      {}},
        RecordingCase{"a_right_drag_keeps_its_path",
                      {At(0, Move, {0, 0}), At(10, RightDown, {0, 0}), At(30, Move, {50, 0}),
                       At(50, RightUp, {100, 0})},
                      {MoveTo(0, 0, 0), MoveTo(100, 0, 40)},
                      {"at 10 ms: a right drag left out (its pointer path is kept)"}}),
    CaseName{});

// Two hundred stretches of 96.4 ms, then a click: rounded one by one to 100 ms, the times would
// end 720 ms late.
TEST(CommandsOfRecording, ALongRecordingPlaysInItsOwnTimeToItsClick) {
    std::vector<RecordedPointerEvent> events;
    constexpr int kStretches = 200;
    constexpr double kStretchMilliseconds = 96.4;
    for (int stretch = 0; stretch <= kStretches; ++stretch) {
        // The corners go 0,0 then 10,40 then 20,0, so the path turns at each one and two stretches
        // cannot be joined into one glide.
        const Point corner{stretch * 10, (stretch % 2) * 40};
        if (stretch > 0) {
            // Halfway along the stretch in place and time: between 0,0 and 10,40 it is 5,20 at
            // 48.2 ms. The first corner has no stretch before it.
            const Point before{corner.x - 5, 20};
            events.push_back(At((stretch - 0.5) * kStretchMilliseconds, Move, before));
        }
        events.push_back(At(stretch * kStretchMilliseconds, Move, corner));
    }
    // A copy, since the push_back calls below may move the events in memory. With 200 stretches it
    // is the point 2000,0.
    const Point last = events.back().point;
    // The last corner is at 19,280 ms, so the press comes at 19,285 and the release at 19,345.
    const double clickAt = kStretches * kStretchMilliseconds + 5;
    events.push_back(At(clickAt, LeftDown, last));
    events.push_back(At(clickAt + 60, LeftUp, last));

    std::vector<check::PlayEvent> played;
    // The callback collects what is played in its order, which the loop below needs to tell where
    // the pointer stood.
    check::SimulatedDesktop desktop({0, 0},
                                    [&played](const check::PlayEvent& e) { played.push_back(e); });
    PlayCommands(CommandsOfRecording(events).commands, desktop, desktop, desktop);

    // 5 ms is half a step: an error that grew with the stretches would soon pass it, while the
    // rounding of a single time stays within it.
    EXPECT_NEAR(static_cast<double>(desktop.ElapsedMilliseconds()), clickAt + 60, 5.0);
    // Where the pointer stood at each button event.
    std::vector<std::pair<Point, std::int64_t>> buttons;
    Point pointer;
    for (const check::PlayEvent& event : played) {
        // Only a pointer set changes the place. A button event takes the last one set before it,
        // together with its own time.
        if (event.kind == check::PlayEvent::Kind::PointerSet) pointer = event.position;
        if (event.kind == check::PlayEvent::Kind::Button) {
            buttons.emplace_back(pointer, event.atMilliseconds);
        }
    }
    // Must stop the test when no button was played, because front() needs an element. The two are
    // the press and the release of the one click.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons.front().first, last);
    EXPECT_NEAR(static_cast<double>(buttons.front().second), clickAt, 5.0);
}

}  // namespace
}  // namespace kursomat::test
