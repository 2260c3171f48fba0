/*
 * Draws each mark as a single SVG element around its point and supplies the classes and style
 * rules that colour it. MarkClass is the link between the two: WriteMarkShape puts its name on the
 * element, and MarkStyles must have a rule under the same name.
 */
#include "kursomat_check/picture/svg_marks.h"

namespace kursomat::check {
namespace {

constexpr std::int64_t kRadius = 8;

void WriteCircle(std::ostream& out, std::string_view cssClass, DrawnPoint at, std::int64_t r) {
    out << "<circle class=\"" << cssClass << "\" cx=\"" << at.x << "\" cy=\"" << at.y << "\" r=\""
        << r << "\"/>";
}

// A closed path from `at` through the given relative steps.
void WritePath(std::ostream& out, std::string_view cssClass, DrawnPoint at,
               std::string_view steps) {
    // The capital M sets the start in absolute coordinates; the steps that follow use small
    // letters and so stay the same wherever the mark stands.
    out << "<path class=\"" << cssClass << "\" d=\"M" << at.x << ' ' << at.y << ' ' << steps
        << "\"/>";
}

}  // namespace

std::string_view MarkClass(MarkShape shape) {
    switch (shape) {
        case MarkShape::Target:
            return "move";
        case MarkShape::Beyond:
            return "beyond";
        case MarkShape::Click:
            return "click";
        case MarkShape::RightClick:
            return "right-click";
        case MarkShape::Down:
            return "down";
        case MarkShape::Up:
            return "up";
        case MarkShape::Other:
            return "other";
        case MarkShape::Start:
            return "start";
    }
    // Reached only by a value outside the enumeration.
    return "other";
}

void WriteMarkShape(std::ostream& out, MarkShape shape, DrawnPoint at) {
    const std::string_view cssClass = MarkClass(shape);
    switch (shape) {
        case MarkShape::Target:
            // A radius of 5, against 7 for the start and 8 for a click, so that rings and discs at
            // one point can still be told apart.
            WriteCircle(out, cssClass, at, kRadius / 2 + 1);
            return;
        case MarkShape::Start:
            WriteCircle(out, cssClass, at, kRadius - 1);
            return;
        case MarkShape::Click:
            WriteCircle(out, cssClass, at, kRadius);
            return;
        // For a mark at 100, 100 the diagonals run from 93, 93 to 107, 107 and from 107, 93 to 93,
        // 107; the pen then moves to 100, 90 for the ring of radius 10. The arc ends 0.01 beside
        // its start because SVG leaves out an arc whose two ends are the same.
        case MarkShape::Beyond:
            // A ring crossed by both diagonals.
            WritePath(out, cssClass, {at.x - 7, at.y - 7},
                      "l14 14 m0 -14 l-14 14 m7 -17 a10 10 0 1 0 0.01 0");
            return;
        case MarkShape::RightClick:
            WritePath(out, cssClass, {at.x - 7, at.y - 7}, "h14 v14 h-14 z");
            return;
        case MarkShape::Down:
            // At 100, 100 the corners are 91, 94 and 109, 94 with the tip at 100, 108; the
            // released mark mirrors this, with its tip at 100, 92.
            WritePath(out, cssClass, {at.x - 9, at.y - 6}, "h18 l-9 14 z");
            return;
        case MarkShape::Up:
            WritePath(out, cssClass, {at.x - 9, at.y + 6}, "h18 l-9 -14 z");
            return;
        case MarkShape::Other:
            WritePath(out, cssClass, {at.x, at.y - 8}, "l8 8 l-8 8 l-8 -8 z");
            return;
    }
}

std::string_view MarkStyles() {
    // The writer also puts these classes on the group around a mark and its label, so fill and
    // stroke pass down to the label unless the page's text rule sets them.
    return ".move{fill:#ffffff;stroke:#1c5bd9;stroke-width:2}"
           ".beyond{fill:none;stroke:#d01c1c;stroke-width:3}"
           ".click{fill:#1f8a3b}"
           ".right-click{fill:#8a2bb0}"
           ".down{fill:#e0600d}"
           ".up{fill:#ffffff;stroke:#e0600d;stroke-width:3}"
           ".other{fill:#ffffff;stroke:#6b7380;stroke-width:2}"
           ".start{fill:none;stroke:#1d2330;stroke-width:3}";
}

}  // namespace kursomat::check
