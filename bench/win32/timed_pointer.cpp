#include "timed_pointer.h"

namespace kursomat::bench {

void TimedPointer::SetCursorPos(Point position) {
    const double start = clock_.Seconds();
    pointer_.SetCursorPos(position);
    setSeconds_.push_back(clock_.Seconds() - start);
}

}  // namespace kursomat::bench
