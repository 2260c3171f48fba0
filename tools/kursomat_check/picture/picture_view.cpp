#include "kursomat_check/picture/picture_view.h"

#include <algorithm>

namespace kursomat::check {
namespace {

// A point no farther than this beyond the monitors is drawn where it is.
constexpr std::int64_t kLeastReach = 100;

// Starts from the first monitor and not from zeros, so that a screen lying wholly away from 0, 0
// does not drag the origin in. An empty list has no first monitor.
PictureBox BoxAround(const std::vector<ScreenArea>& monitors) {
    PictureBox box{monitors.front().left, monitors.front().top, monitors.front().right,
                   monitors.front().bottom};
    for (const ScreenArea& area : monitors) {
        box.left = std::min<std::int64_t>(box.left, area.left);
        box.top = std::min<std::int64_t>(box.top, area.top);
        box.right = std::max<std::int64_t>(box.right, area.right);
        box.bottom = std::max<std::int64_t>(box.bottom, area.bottom);
    }
    return box;
}

PictureBox Grown(PictureBox box, std::int64_t by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

}  // namespace

PictureView::PictureView(const std::vector<ScreenArea>& monitors,
                         const std::vector<CommandTrace>& traces) {
    const PictureBox screen = BoxAround(monitors);
    reach_ = Grown(screen, std::max(kLeastReach, std::max(screen.Width(), screen.Height()) / 4));
    content_ = screen;
    for (const CommandTrace& trace : traces) {
        for (const Point point : trace.path) Include(point);
        // A move's target is marked where it was asked for, though the pointer stopped short.
        if (trace.command.code == CommandCode::Move) Include(trace.AskedTarget());
    }
}

void PictureView::Include(Point point) {
    const DrawnPoint drawn = Place(point);
    content_.left = std::min(content_.left, drawn.x);
    content_.top = std::min(content_.top, drawn.y);
    content_.right = std::max(content_.right, drawn.x);
    content_.bottom = std::max(content_.bottom, drawn.y);
}

DrawnPoint PictureView::Place(Point point) const {
    // The right and bottom edges are drawn too: a point there is still shown.
    return {std::clamp<std::int64_t>(point.x, reach_.left, reach_.right),
            std::clamp<std::int64_t>(point.y, reach_.top, reach_.bottom)};
}

}  // namespace kursomat::check
