#pragma once
// The play subcommand: one playback of the whole list on a simulated desktop, printed event by
// event as it happens, then the total time.

#include <ostream>

#include "kursomat_check/arguments.h"
#include "pack/command_list.h"
#include "ports/pointer.h"

namespace kursomat::check {

void PlayOnSimulatedDesktop(const CommandList& commands, Point from, OutputFormat format,
                            std::ostream& out);

}  // namespace kursomat::check
