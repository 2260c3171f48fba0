#include "timed_pointer.h"

namespace kursomat::bench {

void TimedPointer::SetCursorPos(Point position) {
    const double start = clock_.Seconds();
    pointer_.SetCursorPos(position);
    lastSetEnd_ = clock_.Seconds();
    if (setSeconds_.empty()) firstSetStart_ = start;
    setSeconds_.push_back(lastSetEnd_ - start);
}

}  // namespace kursomat::bench
