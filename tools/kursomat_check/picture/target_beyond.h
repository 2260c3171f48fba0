#pragma once
// A move whose target lies on no monitor: the system stops the pointer at the nearest point of
// the nearest monitor, and the buttons and the glide that follow start there, not where the pack
// says.

#include <vector>

#include "kursomat_check/picture/command_trace.h"
#include "ports/monitors.h"

namespace kursomat::check {

bool TargetBeyondMonitors(const CommandTrace& trace, const std::vector<ScreenArea>& monitors);

}  // namespace kursomat::check
