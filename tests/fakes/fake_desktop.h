#pragma once
// Fakes of the platform for the portable logic: a pointer that records and refuses, a clock that
// only the waits move on, and a pump that runs scripted handlers.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ports/clock.h"
#include "ports/injected_input.h"
#include "ports/message_pump.h"
#include "ports/pointer.h"

namespace kursomat::test {

// One thing sent to the desktop, in a form that prints and compares.
struct DesktopEvent {
    enum class Kind { Set, Button } kind = Kind::Set;
    Point position;
    ButtonEvent button = ButtonEvent::LeftDown;
    // False for an event the system refused.
    bool taken = true;

    static DesktopEvent Set(std::int32_t x, std::int32_t y) {
        return {Kind::Set, {x, y}, {}, true};
    }
    static DesktopEvent Button(ButtonEvent event) { return {Kind::Button, {}, event, true}; }
    DesktopEvent Refused() const {
        DesktopEvent refused = *this;
        refused.taken = false;
        return refused;
    }
    friend bool operator==(const DesktopEvent&, const DesktopEvent&) = default;
};

std::string ToString(const DesktopEvent& event);
inline void PrintTo(const DesktopEvent& event, std::ostream* out) {
    *out << ToString(event);
}

// The integrity levels of an ordinary program and of one run as administrator.
inline constexpr IntegrityLevel kMediumLevel = 0x2000;
inline constexpr IntegrityLevel kHighLevel = 0x3000;

// Records what it is sent, and answers as the system would: by default it takes everything, on
// the program's own input desktop, for a program and a window under the pointer both at the
// medium level.
class FakePointer final : public Pointer {
public:
    void GetCursorPos(Point& position) override {
        if (!failReads) position = current;
    }
    bool SetCursorPos(Point position) override {
        const bool taken = Record(DesktopEvent::Set(position.x, position.y));
        if (taken) current = position;
        return taken;
    }
    // Records each event up to the first refused one, which it records as refused: as the system
    // inserts a prefix of what one call hands it.
    std::size_t SendButtons(std::span<const ButtonEvent> sent) override {
        std::size_t taken = 0;
        while (taken < sent.size() && Record(DesktopEvent::Button(sent[taken]))) ++taken;
        ++buttonCalls;
        return taken;
    }
    bool InputDesktopIsOurs() override {
        ++desktopChecks;
        return !desktopLostAtCheck || desktopChecks < *desktopLostAtCheck;
    }
    // Decides on `program` and `windowUnderPointer` as the Windows pointer decides on what it
    // reads.
    bool WindowUnderPointerRefusesInput() override {
        return KeepsInjectedInputOut(program, [this] {
            ++windowReads;
            return windowUnderPointer;
        });
    }

    std::vector<Point> Positions() const;

    Point current;
    bool failReads = false;
    std::vector<DesktopEvent> events;
    // Runs after each event is recorded: time the event takes, a key the user presses meanwhile.
    std::function<void(const DesktopEvent&)> onEvent;

    // The system's answers. The input desktop is another one (a locked workstation, a secure
    // desktop, a session disconnected) from this check on, counted from 1.
    std::optional<int> desktopLostAtCheck;
    // The events the system refuses, by their place in `events`, counted from 1.
    std::set<std::size_t> refusedEvents;
    ProgramIntegrity program{false, kMediumLevel};
    WindowIntegrity windowUnderPointer{WindowIntegrity::Reading::Read, kMediumLevel};

    int desktopChecks = 0;
    // How many calls handed button events to the system.
    int buttonCalls = 0;
    // How often the level of the window under the pointer was read.
    int windowReads = 0;

private:
    bool Record(DesktopEvent event) {
        if (refusedEvents.contains(events.size() + 1)) event = event.Refused();
        events.push_back(event);
        if (onEvent) onEvent(event);
        return event.taken;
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
// the wait's end (by kPastTheEnd). By default the system has a high-resolution timer; without one
// it counts the requests for a finer system timer and those not yet given back.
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
    // Returns at once, the clock unmoved, while `quitWaiting`.
    bool SleepUntilMessageOr(double endSeconds) override;
    bool SleepsNeedFinerSystemTimer() const override { return !highResolutionTimer; }
    bool RequestFinerSystemTimer() override {
        ++finerTimerRequests;
        if (refusesFinerTimer) return false;
        ++finerTimerHeld;
        return true;
    }
    // Below zero once more is given back than the system took.
    void ReleaseFinerSystemTimer() override { --finerTimerHeld; }
    // Moves the clock just past the end, pumping nothing; the handlers due by then run, as what
    // goes on outside the program meanwhile (a reader that lets the file go).
    void SleepUntil(double endSeconds) override;

    int pumps = 0;
    int sleeps = 0;
    // As a queue that holds WM_QUIT, which no pump takes away: every sleep that looks at the
    // queue wakes at once.
    bool quitWaiting = false;

    bool highResolutionTimer = true;
    bool refusesFinerTimer = false;
    // Every request, taken or refused; the taken ones not yet given back.
    int finerTimerRequests = 0;
    int finerTimerHeld = 0;

private:
    // Those chosen by clock reading, up to now.
    void RunHandlersDue();

    FakeClock& clock_;
    std::multimap<int, std::function<void()>> byPump_;
    std::multimap<double, std::function<void()>> byTime_;
};

}  // namespace kursomat::test
