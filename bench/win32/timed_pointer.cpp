/*
 * Times each pointer set around the forwarded call, recording refused sets as well as taken ones.
 */
#include "timed_pointer.h"

namespace kursomat::bench {

bool TimedPointer::SetCursorPos(Point position) {
    const double start = clock_.Seconds();
    const bool taken = pointer_.SetCursorPos(position);
    setSeconds_.push_back(clock_.Seconds() - start);
    return taken;
}

}  // namespace kursomat::bench
