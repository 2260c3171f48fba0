#pragma once
// The dry run of `play`, told command by command: where each one moved the pointer, which
// buttons it sent and how long it paused, as a picture of the pack needs them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pack/command_list.h"
#include "ports/monitors.h"
#include "ports/pointer.h"

namespace kursomat::check {

struct CommandTrace {
    std::size_t number = 0;  // 1-based, as `pack` numbers the commands
    CommandItem command;
    // Where the pointer stood before the command, then every point it reached.
    std::vector<Point> path;
    std::vector<ButtonEvent> buttons;
    std::int32_t pauseMilliseconds = 0;
    bool leftHeld = false;  // the left button was down when the command began

    Point End() const { return path.back(); }
    // A move's x and y: where the pointer was sent, which End() may fall short of.
    Point AskedTarget() const { return {command.x, command.y}; }
};

// One entry per command, in order; the pointer stops on `monitors` as the system stops it.
std::vector<CommandTrace> TracePlayback(const CommandList& commands, Point from,
                                        const std::vector<ScreenArea>& monitors);

}  // namespace kursomat::check
