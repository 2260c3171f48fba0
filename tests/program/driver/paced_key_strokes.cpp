#include "paced_key_strokes.h"

#include <future>

#include "key_injector.h"

namespace kursomat::e2e {

PacedKeyStrokes::PacedKeyStrokes(WORD virtualKey, std::chrono::milliseconds interval)
    : thread_([this, virtualKey, interval] { Type(virtualKey, interval); }) {}

PacedKeyStrokes::~PacedKeyStrokes() {
    Stop();
}

void PacedKeyStrokes::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

std::vector<RecordClock::time_point> PacedKeyStrokes::SentAt() const {
    std::vector<RecordClock::time_point> sent;
    for (const Recorded<WORD>& stroke : strokes_.RecordedEvents()) sent.push_back(stroke.at);
    return sent;
}

void PacedKeyStrokes::Type(WORD virtualKey, std::chrono::milliseconds interval) {
    // Those still under way; each waits for its SendInput to return when it goes.
    std::vector<std::future<void>> sending;
    RecordClock::time_point next = RecordClock::now();
    while (!stop_) {
        std::this_thread::sleep_until(next);
        if (stop_) break;
        sending.push_back(std::async(std::launch::async, [this, virtualKey] {
            // A thread's first calls into the window system cost it tens of milliseconds under
            // Wine: made before the stamp, so that the delay is the system's, not the thread's.
            MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
            GetAsyncKeyState(virtualKey);
            // Stamped just before the key goes down: the delay counts any time SendInput is held.
            strokes_.Record(virtualKey);
            TypeKey(virtualKey);
        }));
        std::erase_if(sending, [](const std::future<void>& stroke) {
            return stroke.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        next += interval;
    }
}

KeyDelays DelaysOf(const std::vector<RecordClock::time_point>& sent,
                   const std::vector<Recorded<KeyMessage>>& arrived, WPARAM virtualKey) {
    KeyDelays result;
    std::size_t stroke = 0;
    for (const Recorded<KeyMessage>& key : arrived) {
        if (stroke == sent.size()) break;
        if (key.event != KeyMessage{KeyKind::Down, virtualKey}) continue;
        result.delays.push_back(key.at - sent[stroke]);
        ++stroke;
    }
    result.missing = sent.size() - stroke;
    return result;
}

}  // namespace kursomat::e2e
