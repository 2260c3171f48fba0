#pragma once
// The play subcommand: one playback of the whole list on a simulated desktop, printed event by
// event as it happens, then the total time.

#include <ostream>

#include "arguments.h"
#include "platform/pointer.h"
#include "script/command_file.h"

namespace kursomat::check {

void DryRun(const CommandList& commands, Point from, OutputFormat format, std::ostream& out);

}  // namespace kursomat::check
