#include "kursomat_check/record/pointer_path.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "playback/playback.h"

namespace kursomat::check {
namespace {

// How far `point` lies from the straight stretch from `from` to `to`.
double DistanceFromStretch(Point from, Point to, Point point) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = dx * dx + dy * dy;
    const double share =
        length > 0
            ? std::clamp(((point.x - from.x) * dx + (point.y - from.y) * dy) / length, 0.0, 1.0)
            : 0.0;
    return std::hypot(point.x - (from.x + share * dx), point.y - (from.y + share * dy));
}

// The points of one motion that straight glides must pass through (Douglas and Peucker's
// simplification): the first, the last, and each point farther than the tolerance from the
// stretch between the points kept around it.
void AppendSimplified(std::span<const TimedPoint> motion, std::vector<TimedPoint>& ends) {
    std::vector<bool> kept(motion.size(), false);
    kept.front() = true;
    kept.back() = true;
    // Stretches still to look at, by their ends; a stack instead of recursion, which a motion of
    // many thousand points could exhaust.
    std::vector<std::pair<std::size_t, std::size_t>> stretches{{0, motion.size() - 1}};
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        double farthest = kPathTolerancePixels;
        std::size_t split = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double distance =
                DistanceFromStretch(motion[first].point, motion[last].point, motion[i].point);
            if (distance > farthest) {
                farthest = distance;
                split = i;
            }
        }
        if (split == first) continue;
        kept[split] = true;
        stretches.emplace_back(first, split);
        stretches.emplace_back(split, last);
    }
    for (std::size_t i = 0; i < motion.size(); ++i) {
        if (kept[i]) ends.push_back(motion[i]);
    }
}

// Three or more ends in a row at the same place are one stand-still, from the first to the last.
std::vector<TimedPoint> WithoutInnerStandStillEnds(const std::vector<TimedPoint>& ends) {
    std::vector<TimedPoint> merged;
    for (const TimedPoint& end : ends) {
        const std::size_t count = merged.size();
        if (count >= 2 && merged[count - 1].point == end.point &&
            merged[count - 2].point == end.point) {
            merged.back() = end;
        } else {
            merged.push_back(end);
        }
    }
    return merged;
}

}  // namespace

std::vector<TimedPoint> StretchEnds(std::span<const TimedPoint> events) {
    std::vector<TimedPoint> ends;
    // One motion: the events between two silences, after the point where the pointer stood.
    std::vector<TimedPoint> motion;
    for (const TimedPoint& event : events) {
        if (!motion.empty() &&
            event.milliseconds - motion.back().milliseconds > kStandStillGapMilliseconds) {
            AppendSimplified(motion, ends);
            const Point stood = motion.back().point;
            motion.assign({{stood, event.milliseconds - kStepMilliseconds}});
        }
        motion.push_back(event);
    }
    if (!motion.empty()) AppendSimplified(motion, ends);
    return WithoutInnerStandStillEnds(ends);
}

}  // namespace kursomat::check
