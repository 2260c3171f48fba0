#include "fake_desktop.h"

#include <algorithm>

namespace kursomat::test {

std::string ToString(const DesktopEvent& event) {
    std::string text = event.kind == DesktopEvent::Kind::Set
                           ? "set(" + std::to_string(event.position.x) + "," +
                                 std::to_string(event.position.y) + ")"
                           : std::string(ButtonEventName(event.button));
    if (!event.taken) text += " refused";
    return text;
}

std::vector<Point> FakePointer::Positions() const {
    std::vector<Point> positions;
    for (const DesktopEvent& event : events) {
        if (event.kind == DesktopEvent::Kind::Set) positions.push_back(event.position);
    }
    return positions;
}

void FakePump::PumpMessages() {
    ++pumps;
    // Take each handler out before running it: a handler may pump again (a nested wait).
    for (auto it = byPump_.find(pumps); it != byPump_.end(); it = byPump_.find(pumps)) {
        std::function<void()> handler = std::move(it->second);
        byPump_.erase(it);
        handler();
    }
    RunHandlersDue();
}

void FakePump::RunHandlersDue() {
    while (!byTime_.empty() && byTime_.begin()->first <= clock_.now) {
        std::function<void()> handler = std::move(byTime_.begin()->second);
        byTime_.erase(byTime_.begin());
        handler();
    }
}

bool FakePump::SleepUntilMessageOr(double endSeconds) {
    ++sleeps;
    if (quitWaiting) return true;
    const double pastTheEnd = endSeconds + kPastTheEnd;
    const bool message = !byTime_.empty() && byTime_.begin()->first < pastTheEnd;
    clock_.now = std::max(clock_.now, message ? byTime_.begin()->first : pastTheEnd);
    return message;
}

void FakePump::SleepUntil(double endSeconds) {
    ++sleeps;
    clock_.now = std::max(clock_.now, endSeconds + kPastTheEnd);
    RunHandlersDue();
}

}  // namespace kursomat::test
