/*
 * Forwards pointer sets and keeps each one's start and length at the same index of two lists.
 */
#include "timed_pointer.h"

namespace kursomat::bench {

bool TimedPointer::SetCursorPos(Point position) {
    const double start = clock_.Seconds();
    const bool taken = pointer_.SetCursorPos(position);
    setSeconds_.push_back(clock_.Seconds() - start);
    setStarts_.push_back(start);
    return taken;
}

std::vector<double> TimedPointer::StepSeconds() const {
    std::vector<double> steps;
    // Starts at 0, 2 and 5 give steps 2 and 3; fewer than two sets give none.
    for (std::size_t i = 1; i < setStarts_.size(); ++i) {
        steps.push_back(setStarts_[i] - setStarts_[i - 1]);
    }
    return steps;
}

double TimedPointer::SpanSeconds() const {
    if (setStarts_.empty()) return 0;
    return setStarts_.back() + setSeconds_.back() - setStarts_.front();
}

}  // namespace kursomat::bench
