#pragma once
// The monitors of the virtual screen as the system reports them. In a process that is per-monitor
// DPI aware (the program's and kursomat-check's manifests) the areas are physical pixels, the
// coordinates the pointer is set in.

#include "ports/monitors.h"

namespace kursomat::windows {

class DisplayMonitors final : public Monitors {
public:
    std::vector<ScreenArea> Areas() override;
};

}  // namespace kursomat::windows
