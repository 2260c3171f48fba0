#pragma once
// The dry run of `play`, told command by command: where each one moved the pointer, which
// buttons it sent and how long it paused, as a picture of the pack needs them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pack/command_list.h"
#include "ports/pointer.h"

namespace kursomat::check {

struct CommandTrace {
    std::size_t number = 0;  // 1-based, as `pack` numbers the commands
    CommandItem command;
    // Where the pointer stood before the command, then every point it was set to.
    std::vector<Point> path;
    std::vector<ButtonEvent> buttons;
    std::int32_t pauseMilliseconds = 0;
    bool leftHeld = false;  // the left button was down when the command began

    Point End() const { return path.back(); }
};

// One entry per command, in order.
std::vector<CommandTrace> TracePlayback(const CommandList& commands, Point from);

}  // namespace kursomat::check
