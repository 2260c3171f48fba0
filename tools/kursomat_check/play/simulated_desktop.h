#pragma once
// A desktop for dry runs: one that takes every set and button event, a clock of whole milliseconds
// that only the waits move on (each by exactly its length), and a run that is on throughout. The
// pointer is unbounded, or, given the monitors, stops where the system stops it.

#include <cstdint>
#include <functional>
#include <vector>

#include "playback/playback.h"
#include "ports/monitors.h"
#include "ports/pointer.h"

namespace kursomat::check {

struct PlayEvent {
    enum class Kind { PointerSet, Button, StepWait, Pause };
    Kind kind = Kind::PointerSet;
    Point position;                              // PointerSet
    ButtonEvent button = ButtonEvent::LeftDown;  // Button
    std::int32_t milliseconds = 0;               // StepWait, Pause
    std::int64_t atMilliseconds = 0;             // the clock when it happened
};

class SimulatedDesktop final : public Pointer, public PlaybackWaits, public PlaybackRun {
public:
    using Listener = std::function<void(const PlayEvent&)>;

    // `commandDone`, when given, hears the end of each command, so that events can be told
    // apart by the command that made them.
    SimulatedDesktop(Point start, Listener listener, std::function<void()> commandDone = {})
        : position_(start), listener_(std::move(listener)), commandDone_(std::move(commandDone)) {}

    // Each set after this stops on `monitors`, as the system stops the pointer; none leaves it
    // unbounded.
    void StopAtMonitors(std::vector<ScreenArea> monitors) { monitors_ = std::move(monitors); }

    void GetCursorPos(Point& position) override { position = position_; }
    bool SetCursorPos(Point position) override;
    std::size_t SendButtons(std::span<const ButtonEvent> buttons) override;
    bool InputDesktopIsOurs() override { return true; }
    bool WindowUnderPointerRefusesInput() override { return false; }

    // Sets take no time here: each step lasts its length without counting from the glide's start.
    void StartGlide() override {}
    // Nothing can stop the run, so `endEarly` never holds.
    void Wait(WaitKind kind, std::int32_t milliseconds,
              const std::function<bool()>& endEarly) override;
    // A dry run has no messages to handle; the playback calls this after each command.
    void HandleMessagesIfDue() override;

    bool IsOn() const override { return true; }

    std::int64_t ElapsedMilliseconds() const { return elapsed_; }

private:
    PlayEvent EventNow(PlayEvent::Kind kind) const;

    Point position_;
    std::vector<ScreenArea> monitors_;
    Listener listener_;
    std::function<void()> commandDone_;
    std::int64_t elapsed_ = 0;
};

// How long the program plays `commands`, as the dry run counts it.
std::int64_t DryRunMilliseconds(const CommandList& commands);

}  // namespace kursomat::check
