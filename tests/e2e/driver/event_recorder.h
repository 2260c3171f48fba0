#pragma once
// The events one thread of the driver records while the test thread reads them and waits for
// them: the hooks and windows get their calls on threads of their own.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

#include "wait_until.h"

namespace kursomat::e2e {

template <class Event>
class EventRecorder {
public:
    EventRecorder() = default;
    // A record that starts with `first`, so that Latest() always has an event.
    explicit EventRecorder(Event first) : events_{std::move(first)} {}
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    void Record(Event event) {
        const std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }

    std::vector<Event> Events() const {
        const std::lock_guard lock(mutex_);
        return events_;
    }

    // Only for a record that starts with an event.
    Event Latest() const {
        const std::lock_guard lock(mutex_);
        return events_.back();
    }

    // True once at least `count` events were recorded, false after `timeout`.
    bool WaitForCount(std::size_t count, std::chrono::milliseconds timeout) const {
        return WaitUntil(
            [&] {
                const std::lock_guard lock(mutex_);
                return events_.size() >= count;
            },
            timeout);
    }

    // True once `event` was recorded, false after `timeout`.
    bool WaitFor(const Event& event, std::chrono::milliseconds timeout) const {
        return WaitUntil(
            [&] {
                const std::lock_guard lock(mutex_);
                return std::find(events_.begin(), events_.end(), event) != events_.end();
            },
            timeout);
    }

private:
    mutable std::mutex mutex_;
    std::vector<Event> events_;
};

}  // namespace kursomat::e2e
