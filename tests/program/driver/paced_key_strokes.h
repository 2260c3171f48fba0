#pragma once
// A user who keeps typing: one key, down then up, at a steady pace, and when each stroke was sent,
// so that its delay to the window in front can be measured.

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

#include "event_recorder.h"
#include "focus_window.h"

namespace kursomat::e2e {

using Milliseconds = std::chrono::duration<double, std::milli>;

class PacedKeyStrokes {
public:
    // Starts typing at once. Each stroke goes out on a thread of its own, as a keyboard does not
    // wait for the key before to be taken: SendInput waits for every low-level hook, and a stroke
    // held up there must not hold up the next one's sending.
    PacedKeyStrokes(WORD virtualKey, std::chrono::milliseconds interval);
    ~PacedKeyStrokes();
    PacedKeyStrokes(const PacedKeyStrokes&) = delete;
    PacedKeyStrokes& operator=(const PacedKeyStrokes&) = delete;

    // Ends the typing once the strokes under way are sent.
    void Stop();
    // When each stroke's key-down was sent, in turn; a stroke still held up is among them.
    std::vector<RecordClock::time_point> SentAt() const;

private:
    void Type(WORD virtualKey, std::chrono::milliseconds interval);

    EventRecorder<WORD> strokes_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct KeyDelays {
    // From sending to the key-down in the window, for the strokes that arrived, in turn.
    std::vector<Milliseconds> delays;
    // Strokes sent whose key-down has not arrived (yet).
    std::size_t missing = 0;
};

// Pairs the strokes sent with the key-downs of `virtualKey` that reached the window, in order. A
// stroke lost on the way shifts the pairing of those after it: the count of missing strokes stays
// exact, their delays are then approximate.
KeyDelays DelaysOf(const std::vector<RecordClock::time_point>& sent,
                   const std::vector<Recorded<KeyMessage>>& arrived, WPARAM virtualKey);

}  // namespace kursomat::e2e
