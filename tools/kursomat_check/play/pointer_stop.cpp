#include "kursomat_check/play/pointer_stop.h"

#include <algorithm>
#include <limits>

namespace kursomat::check {
namespace {

// A monitor's last pixel is one short of its right and bottom edges.
Point NearestOn(const ScreenArea& area, Point asked) {
    return {std::clamp(asked.x, area.left, std::max(area.left, area.right - 1)),
            std::clamp(asked.y, area.top, std::max(area.top, area.bottom - 1))};
}

// In double: a difference of two 32-bit coordinates squared overflows 64 bits.
double SquaredDistance(Point a, Point b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

Point WherePointerStops(const std::vector<ScreenArea>& monitors, Point asked) {
    Point nearest = asked;
    double least = std::numeric_limits<double>::infinity();
    for (const ScreenArea& area : monitors) {
        const Point onArea = NearestOn(area, asked);
        const double distance = SquaredDistance(onArea, asked);
        if (distance < least) {
            least = distance;
            nearest = onArea;
        }
    }
    return nearest;
}

}  // namespace kursomat::check
