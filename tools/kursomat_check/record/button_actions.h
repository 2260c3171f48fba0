#pragma once
// What the left and right buttons did during a recording, as the button commands of a pack, and
// what a pack cannot play (right drags, the middle and side buttons, the wheel), as notes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pack/command_list.h"
#include "ports/pointer_recorder.h"

namespace kursomat::check {

// A left press held longer than this is a drag, though the pointer stood still.
inline constexpr std::int64_t kLongestClickMilliseconds = 300;

struct ButtonAction {
    CommandCode code = CommandCode::Unknown;  // Click, RightClick, LeftDown or LeftUp
    std::size_t event = 0;                    // the event it stands for: a click's down
    std::size_t resumes = 0;  // the event from which the pointer's path goes on: a click's up
    friend bool operator==(const ButtonAction&, const ButtonAction&) = default;
};

struct ButtonReading {
    std::vector<ButtonAction> actions;  // in the order of their events
    std::vector<std::string> notes;
};

// A press is a click unless the pointer left it by more than the path's tolerance before the
// release (for the left button also: unless it was held longer than a click).
ButtonReading ReadButtons(std::span<const RecordedPointerEvent> events);

}  // namespace kursomat::check
