#pragma once
// A recording as the commands of a pack that plays it again: glides along the pointer's path,
// stand-stills, clicks and drags, timed on the recording's clock.

#include <span>
#include <string>
#include <vector>

#include "pack/command_list.h"
#include "ports/pointer_recorder.h"

namespace kursomat::check {

struct RecordedCommands {
    CommandList commands;
    // What the pack leaves out or plays otherwise, for the standard error.
    std::vector<std::string> notes;
};

// The pack's clock starts at the first event: a move of time 0 to its point comes first. Each
// stretch of the path is a move whose time is the stretch's length less the 10 ms that every
// glide adds; a button command's pause lasts until the next command should start, so that a
// click's hold is part of it. Each command is timed to end when its event came on the
// recording's clock, from where the commands before it will have brought the play, so that
// rounding never adds up.
RecordedCommands CommandsOfRecording(std::span<const RecordedPointerEvent> events);

}  // namespace kursomat::check
