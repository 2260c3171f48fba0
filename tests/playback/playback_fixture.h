#pragma once
// A playback against the fakes: a recording pointer, a fake clock that only the waits move on,
// the program's own pumping waits, and records of the waits and of the pumps between pointer
// events.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fake_desktop.h"
#include "playback/playback.h"
#include "playback/pumping_wait.h"

namespace kursomat::test {

// The commands of a pack, as the parser gives them.
inline CommandItem Move(std::int32_t x, std::int32_t y, std::int32_t time) {
    return {CommandCode::Move, x, y, time};
}
inline CommandItem Click(std::int32_t time) {
    return {CommandCode::Click, 0, 0, time};
}
inline CommandItem RightClick(std::int32_t time) {
    return {CommandCode::RightClick, 0, 0, time};
}
inline CommandItem Down(std::int32_t time) {
    return {CommandCode::LeftDown, 0, 0, time};
}
inline CommandItem Up(std::int32_t time) {
    return {CommandCode::LeftUp, 0, 0, time};
}
inline CommandItem Unknown(std::int32_t time) {
    return {CommandCode::Unknown, 0, 0, time};
}

inline DesktopEvent Button(ButtonEvent event) {
    return DesktopEvent::Button(event);
}

class FakeRun final : public PlaybackRun {
public:
    bool IsOn() const override { return on; }

    bool on = true;
};

// Records each wait the playback asks for, then lets the real waits run it.
class WaitRecorder final : public PlaybackWaits {
public:
    struct Request {
        WaitKind kind;
        std::int32_t milliseconds;
        friend bool operator==(const Request&, const Request&) = default;
    };

    explicit WaitRecorder(PlaybackWaits& waits) : waits_(waits) {}

    void StartGlide() override { waits_.StartGlide(); }
    void Wait(WaitKind kind, std::int32_t milliseconds,
              const std::function<bool()>& endEarly) override {
        requests.push_back({kind, milliseconds});
        waits_.Wait(kind, milliseconds, endEarly);
    }
    void HandleMessagesIfDue() override { waits_.HandleMessagesIfDue(); }

    int Count(WaitKind kind) const;

    std::vector<Request> requests;

private:
    PlaybackWaits& waits_;
};

void PrintTo(const WaitRecorder::Request& request, std::ostream* out);
// "whole", "stopped", "command 3 refused by the desktop", "command 1 refused by an elevated
// window".
std::string ToString(const PlayOutcome& outcome);

// One ordered log of what reached the desktop and of every pump and sleep, as "set(x,y)",
// "left-down", ..., "pump", "sleep".
class PumpTimeline final : public MessagePump {
public:
    PumpTimeline(const FakePointer& pointer, MessagePump& pump) : pointer_(pointer), pump_(pump) {}

    void PumpMessages() override;
    bool SleepUntilMessageOr(double endSeconds) override;
    bool SleepsNeedFinerSystemTimer() const override { return pump_.SleepsNeedFinerSystemTimer(); }
    bool RequestFinerSystemTimer() override { return pump_.RequestFinerSystemTimer(); }
    void ReleaseFinerSystemTimer() override { pump_.ReleaseFinerSystemTimer(); }
    void SleepUntil(double endSeconds) override;

    std::vector<std::string> Entries();

private:
    void TakePointerEvents();

    const FakePointer& pointer_;
    MessagePump& pump_;
    std::size_t eventsTaken_ = 0;
    std::vector<std::string> entries_;
};

class PlaybackTest : public ::testing::Test {
protected:
    PlayOutcome Play(const CommandList& commands) {
        return PlayCommands(commands, run, pointer, recorder);
    }
    double Elapsed() const { return clock.now - startSeconds; }

    FakePointer pointer;
    FakeClock clock;
    const double startSeconds = clock.now;
    FakePump scripted{clock};
    PumpTimeline timeline{pointer, scripted};
    PumpingWaits waits{clock, timeline};
    WaitRecorder recorder{waits};
    FakeRun run;
};

}  // namespace kursomat::test
