#pragma once
// A position on the screen in physical pixels, comparable and printable in test messages.

#include <windows.h>

#include <compare>
#include <ostream>

namespace kursomat::e2e {

struct ScreenPoint {
    int x = 0;
    int y = 0;

    friend auto operator<=>(const ScreenPoint&, const ScreenPoint&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ScreenPoint& point) {
        return out << '(' << point.x << ", " << point.y << ')';
    }
};

inline ScreenPoint FromPoint(POINT point) {
    return ScreenPoint{point.x, point.y};
}

}  // namespace kursomat::e2e
