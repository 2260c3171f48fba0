#include "kursomat_check/picture/target_beyond.h"

#include <algorithm>

namespace kursomat::check {

bool TargetBeyondMonitors(const CommandTrace& trace, const std::vector<ScreenArea>& monitors) {
    if (trace.command.code != CommandCode::Move) return false;
    const Point target = trace.AskedTarget();
    return std::none_of(monitors.begin(), monitors.end(),
                        [target](const ScreenArea& area) { return Contains(area, target); });
}

}  // namespace kursomat::check
