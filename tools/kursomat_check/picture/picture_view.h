#pragma once
// What a picture of a pack shows: every monitor, and the pack's points around them. A point far
// beyond the monitors is drawn at the edge of the picture, a quarter of the screen beyond them,
// so that a stray coordinate does not shrink the screen to a dot.

#include <cstdint>
#include <vector>

#include "kursomat_check/picture/command_trace.h"
#include "ports/monitors.h"

namespace kursomat::check {

// Screen pixels, wide enough for any point pulled in or any margin added.
struct DrawnPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend auto operator<=>(const DrawnPoint&, const DrawnPoint&) = default;
};

struct PictureBox {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    std::int64_t Width() const { return right - left; }
    std::int64_t Height() const { return bottom - top; }
};

class PictureView {
public:
    // `monitors` must not be empty.
    PictureView(const std::vector<ScreenArea>& monitors, const std::vector<CommandTrace>& traces);

    // Where `point` is drawn: itself, or the nearest point of the picture's reach.
    DrawnPoint Place(Point point) const;

    // The monitors and every point drawn, without a margin.
    const PictureBox& Content() const { return content_; }

private:
    void Include(Point point);

    PictureBox reach_;
    PictureBox content_;
};

}  // namespace kursomat::check
