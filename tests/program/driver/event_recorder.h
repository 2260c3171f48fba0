#pragma once
// The events one thread of the driver records while the test thread reads them and waits for
// them: the hooks and windows get their calls on threads of their own. Each event keeps the
// moment it was recorded, for the measures of how long something took to arrive.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "wait_until.h"

namespace kursomat::e2e {

using RecordClock = std::chrono::steady_clock;

template <class Event>
struct Recorded {
    Event event;
    RecordClock::time_point at;
};

template <class Event>
class EventRecorder {
public:
    EventRecorder() = default;
    // A record that starts with `first`, so that Latest() always has an event.
    explicit EventRecorder(Event first) : events_{std::move(first)}, times_{RecordClock::now()} {}
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    void Record(Event event) {
        const RecordClock::time_point now = RecordClock::now();
        const std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        times_.push_back(now);
    }

    std::vector<Event> Events() const {
        const std::lock_guard lock(mutex_);
        return events_;
    }

    std::vector<Recorded<Event>> RecordedEvents() const {
        const std::lock_guard lock(mutex_);
        std::vector<Recorded<Event>> recorded;
        recorded.reserve(events_.size());
        for (std::size_t index = 0; index < events_.size(); ++index) {
            recorded.push_back({events_[index], times_[index]});
        }
        return recorded;
    }

    std::size_t Count() const {
        const std::lock_guard lock(mutex_);
        return events_.size();
    }

    // When the latest event was recorded; nothing before the first.
    std::optional<RecordClock::time_point> LatestAt() const {
        const std::lock_guard lock(mutex_);
        if (times_.empty()) return std::nullopt;
        return times_.back();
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
    // In step with events_: when each was recorded.
    std::vector<RecordClock::time_point> times_;
};

}  // namespace kursomat::e2e
