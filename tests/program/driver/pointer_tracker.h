#pragma once
// Follows the pointer by reading its position about once a millisecond on a thread of its own,
// and keeps every position that differs from the one before.

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "event_recorder.h"
#include "screen_point.h"

namespace kursomat::e2e {

class PointerTracker {
public:
    PointerTracker();
    ~PointerTracker();
    PointerTracker(const PointerTracker&) = delete;
    PointerTracker& operator=(const PointerTracker&) = delete;

    // The positions seen, the one at construction first.
    std::vector<ScreenPoint> Path() const { return path_.Events(); }
    // The same, with the moment each position was first seen.
    std::vector<Recorded<ScreenPoint>> RecordedPath() const { return path_.RecordedEvents(); }
    ScreenPoint Latest() const { return path_.Latest(); }
    // True once the pointer has been at `point`, false after `timeout`.
    bool WaitForVisit(ScreenPoint point, std::chrono::milliseconds timeout) const {
        return path_.WaitFor(point, timeout);
    }

private:
    void Follow();

    EventRecorder<ScreenPoint> path_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace kursomat::e2e
