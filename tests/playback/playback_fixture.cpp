#include "playback_fixture.h"

#include <algorithm>
#include <string>

namespace kursomat::test {

int WaitRecorder::Count(WaitKind kind) const {
    return static_cast<int>(std::ranges::count(requests, kind, &Request::kind));
}

void PrintTo(const WaitRecorder::Request& request, std::ostream* out) {
    *out << (request.kind == WaitKind::Step ? "step " : "pause ") << request.milliseconds << " ms";
}

std::string ToString(const PlayOutcome& outcome) {
    switch (outcome.end) {
        case PlayOutcome::End::Whole:
            return "whole";
        case PlayOutcome::End::Stopped:
            return "stopped";
        case PlayOutcome::End::Refused:
            break;
    }
    return "command " + std::to_string(outcome.command) + " refused by " +
           (outcome.refusal == Refusal::Desktop ? "the desktop" : "an elevated window");
}

void PumpTimeline::PumpMessages() {
    // The pointer events sent since the last entry go in first, or the log would show them after
    // this pump.
    TakePointerEvents();
    entries_.emplace_back("pump");
    pump_.PumpMessages();
}

bool PumpTimeline::SleepUntilMessageOr(double endSeconds) {
    TakePointerEvents();
    entries_.emplace_back("sleep");
    return pump_.SleepUntilMessageOr(endSeconds);
}

void PumpTimeline::SleepUntil(double endSeconds) {
    TakePointerEvents();
    entries_.emplace_back("sleep without the queue");
    pump_.SleepUntil(endSeconds);
}

std::vector<std::string> PumpTimeline::Entries() {
    // Picks up the events sent after the last pump or sleep.
    TakePointerEvents();
    return entries_;
}

void PumpTimeline::TakePointerEvents() {
    // eventsTaken_ persists between calls, so each event is logged once.
    for (; eventsTaken_ < pointer_.events.size(); ++eventsTaken_) {
        entries_.push_back(ToString(pointer_.events[eventsTaken_]));
    }
}

}  // namespace kursomat::test
