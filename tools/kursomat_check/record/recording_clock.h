#pragma once
// The recording's clock: milliseconds since its first event.

#include <cstddef>
#include <span>

#include "ports/pointer_recorder.h"

namespace kursomat::check {

inline double MillisecondsIntoRecording(std::span<const RecordedPointerEvent> events,
                                        std::size_t i) {
    return (events[i].seconds - events.front().seconds) * 1000.0;
}

}  // namespace kursomat::check
