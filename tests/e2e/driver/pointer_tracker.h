#pragma once
// Follows the pointer by reading its position about once a millisecond on a thread of its own,
// and keeps every position that differs from the one before.

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "screen_point.h"

namespace kursomat::e2e {

class PointerTracker {
public:
    PointerTracker();
    ~PointerTracker();
    PointerTracker(const PointerTracker&) = delete;
    PointerTracker& operator=(const PointerTracker&) = delete;

    // The positions seen, the one at construction first.
    std::vector<ScreenPoint> Path() const;
    ScreenPoint Latest() const;
    // True once the pointer has been at `point`, false after `timeout`.
    bool WaitForVisit(ScreenPoint point, std::chrono::milliseconds timeout) const;

private:
    void Follow();

    mutable std::mutex mutex_;
    std::vector<ScreenPoint> path_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace kursomat::e2e
