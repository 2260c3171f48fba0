#pragma once
// Where the system stops a pointer sent to a point: the point itself on a monitor, else the
// nearest point of the nearest monitor.

#include <vector>

#include "ports/monitors.h"
#include "ports/pointer.h"

namespace kursomat::check {

// `monitors` must not be empty; the first of equally near monitors wins.
Point WherePointerStops(const std::vector<ScreenArea>& monitors, Point asked);

}  // namespace kursomat::check
