#pragma once
// Fakes of the platform for the portable logic: a pointer that records, a clock that only the
// waits move on, and a pump that runs scripted handlers.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ports/clock.h"
#include "ports/message_pump.h"
#include "ports/pointer.h"

namespace kursomat::test {

// One thing that reached the desktop, in a form that prints and compares.
struct DesktopEvent {
    enum class Kind { Set, Button } kind = Kind::Set;
    Point position;
    ButtonEvent button = ButtonEvent::LeftDown;

    static DesktopEvent Set(std::int32_t x, std::int32_t y) { return {Kind::Set, {x, y}, {}}; }
    static DesktopEvent Button(ButtonEvent event) { return {Kind::Button, {}, event}; }
    friend bool operator==(const DesktopEvent&, const DesktopEvent&) = default;
};

std::string ToString(const DesktopEvent& event);
inline void PrintTo(const DesktopEvent& event, std::ostream* out) {
    *out << ToString(event);
}

class FakePointer final : public Pointer {
public:
    void GetCursorPos(Point& position) override {
        if (!failReads) position = current;
    }
    void SetCursorPos(Point position) override {
        current = position;
        Record(DesktopEvent::Set(position.x, position.y));
    }
    void SendButton(ButtonEvent event) override { Record(DesktopEvent::Button(event)); }

    std::vector<Point> Positions() const;

    Point current;
    bool failReads = false;
    std::vector<DesktopEvent> events;
    // Runs after each event is recorded: time the event takes, a key the user presses meanwhile.
    std::function<void(const DesktopEvent&)> onEvent;

private:
    void Record(const DesktopEvent& event) {
        events.push_back(event);
        if (onEvent) onEvent(event);
    }
};

// Reads `now`, then moves it on by `stepPerReading`: with a step, a sleep seems as long as wanted.
class FakeClock final : public SecondsClock {
public:
    double Seconds() override {
        const double reading = now;
        now += stepPerReading;
        return reading;
    }
    double now = 1000.0;
    double stepPerReading = 0.0;
};

// Handlers run inside a pump: at a chosen pump (counted from 1), or at the first pump at or
// after a chosen clock reading. Sleeping moves the clock to the next handler's time or just past
// the wait's end (by kPastTheEnd).
class FakePump final : public MessagePump {
public:
    static constexpr double kPastTheEnd = 1e-6;

    explicit FakePump(FakeClock& clock) : clock_(clock) {}

    void AtPump(int pumpNumber, std::function<void()> handler) {
        byPump_.emplace(pumpNumber, std::move(handler));
    }
    void AtTime(double seconds, std::function<void()> handler) {
        byTime_.emplace(seconds, std::move(handler));
    }

    void PumpMessages() override;
    bool SleepUntilMessageOr(double endSeconds) override;

    int pumps = 0;
    int sleeps = 0;

private:
    FakeClock& clock_;
    std::multimap<int, std::function<void()>> byPump_;
    std::multimap<double, std::function<void()>> byTime_;
};

}  // namespace kursomat::test
