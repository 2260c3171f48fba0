#pragma once
// The pointer's path between two button actions as the few points that a chain of glides must
// pass through.

#include <span>
#include <vector>

#include "ports/pointer.h"

namespace kursomat::check {

struct TimedPoint {
    Point point;
    double milliseconds = 0;
    friend bool operator==(const TimedPoint&, const TimedPoint&) = default;
};

// How far a point left out may lie from the straight stretch between the points kept around it.
inline constexpr double kPathTolerancePixels = 2.0;
// The mouse reports only motion: a silence longer than this between two events means that the
// pointer stood on the first point; a shorter one is a slower bit of a glide.
inline constexpr double kStandStillGapMilliseconds = 50.0;

// The ends of the path's stretches, first point first: each stretch either a straight glide (no
// point left out lies farther than the tolerance from it) or a stand-still, two points at the
// same place. After a silence the pointer stood on the earlier point until one glide step before
// the later one.
std::vector<TimedPoint> StretchEnds(std::span<const TimedPoint> events);

}  // namespace kursomat::check
