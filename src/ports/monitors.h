#pragma once
// The monitors of the desktop, where the pointer can go: a pointer set beyond all of them stops at
// the nearest edge.

#include <cstdint>
#include <memory>
#include <vector>

#include "ports/pointer.h"

namespace kursomat {

// A monitor's area in screen pixels: left and top inside, right and bottom just outside.
struct ScreenArea {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

constexpr bool Contains(const ScreenArea& area, Point point) {
    return point.x >= area.left && point.x < area.right && point.y >= area.top &&
           point.y < area.bottom;
}

class Monitors {
public:
    virtual ~Monitors() = default;
    // In the coordinates the pointer is set in; empty when the system reports none.
    virtual std::vector<ScreenArea> Areas() = 0;
};

// The monitors of the machine a tool runs on; each system's folder implements it.
std::unique_ptr<Monitors> MakeLocalMonitors();

}  // namespace kursomat
