#pragma once
// play --picture: the dry run drawn into an SVG file instead of listed, and a note for each move
// whose target lies beyond every monitor.

#include <ostream>
#include <string_view>
#include <vector>

#include "kursomat_check/arguments.h"
#include "kursomat_check/picture/command_trace.h"
#include "pack/command_list.h"
#include "ports/monitors.h"

namespace kursomat::check {

// The screen that --screen gives, else the monitors of the system the tool runs on.
std::vector<ScreenArea> PictureScreen(const Arguments& arguments);

// One line per move whose target lies beyond every monitor: the file, the command's number, the
// target.
void WriteBeyondNotes(std::ostream& err, std::string_view fileLabel,
                      const std::vector<CommandTrace>& traces,
                      const std::vector<ScreenArea>& monitors);

// Returns the exit code: a screen without monitors, or a picture that cannot be written, is the
// tool's error.
int DrawPlayPicture(const CommandList& commands, const Arguments& arguments,
                    const std::vector<ScreenArea>& monitors, std::ostream& err);

}  // namespace kursomat::check
