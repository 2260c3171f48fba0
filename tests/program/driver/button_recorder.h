#pragma once
// Records the mouse-button events that reach the desktop, with the place of each, through a
// low-level mouse hook on a thread of its own. The driver's own clicks are left out.

#include <windows.h>

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

#include "event_recorder.h"
#include "message_loop_thread.h"
#include "screen_point.h"

namespace kursomat::e2e {

enum class ButtonAction { LeftDown, LeftUp, RightDown, RightUp };

struct ButtonEvent {
    ButtonAction action;
    ScreenPoint at;

    friend bool operator==(const ButtonEvent&, const ButtonEvent&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ButtonEvent& event);
};

// The events of a left click at each place, in turn.
std::vector<ButtonEvent> LeftClicksAt(std::initializer_list<ScreenPoint> places);

class ButtonRecorder {
public:
    ButtonRecorder();
    ~ButtonRecorder();
    ButtonRecorder(const ButtonRecorder&) = delete;
    ButtonRecorder& operator=(const ButtonRecorder&) = delete;

    std::vector<ButtonEvent> Events() const { return events_.Events(); }
    std::vector<Recorded<ButtonEvent>> RecordedEvents() const { return events_.RecordedEvents(); }
    std::size_t Count() const { return events_.Count(); }
    // When the latest event reached the desktop; nothing before the first.
    std::optional<RecordClock::time_point> LatestAt() const { return events_.LatestAt(); }
    // True once at least `count` events were recorded, false after `timeout`.
    bool WaitForCount(std::size_t count, std::chrono::milliseconds timeout) const {
        return events_.WaitForCount(count, timeout);
    }

private:
    EventRecorder<ButtonEvent> events_;
    HHOOK hook_ = nullptr;
    MessageLoopThread thread_;
};

}  // namespace kursomat::e2e
