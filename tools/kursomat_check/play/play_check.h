#pragma once
// The play subcommand: one playback of the whole list on a simulated desktop, printed event by
// event as it happens, then the total time. Given the monitors, the pointer stops where the
// system would stop it, and the next glide goes on from there.

#include <ostream>
#include <vector>

#include "kursomat_check/arguments.h"
#include "pack/command_list.h"
#include "ports/monitors.h"
#include "ports/pointer.h"

namespace kursomat::check {

// No monitors: an unbounded pointer.
void PlayOnSimulatedDesktop(const CommandList& commands, Point from,
                            const std::vector<ScreenArea>& monitors, OutputFormat format,
                            std::ostream& out);

}  // namespace kursomat::check
