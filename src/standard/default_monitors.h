#pragma once
// Where no system folder of ours reads the monitors: one screen of a common size.

#include "ports/monitors.h"

namespace kursomat {

inline constexpr ScreenArea kDefaultScreen{0, 0, 1920, 1080};

class DefaultMonitors final : public Monitors {
public:
    std::vector<ScreenArea> Areas() override { return {kDefaultScreen}; }
};

}  // namespace kursomat
