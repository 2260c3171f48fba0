#include "kursomat_check/record/recorded_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "kursomat_check/record/button_actions.h"
#include "kursomat_check/record/pointer_path.h"
#include "kursomat_check/record/recording_clock.h"
#include "playback/playback.h"

namespace kursomat::check {
namespace {

// A command and when, on the recording's clock, the next one should start.
struct PlannedCommand {
    CommandItem command;
    double endsAt = 0;
};

class CommandPlanner {
public:
    explicit CommandPlanner(std::span<const RecordedPointerEvent> events) : events_(events) {}

    // The commands in order, each with its end; the button actions from `buttons`.
    std::vector<PlannedCommand> Plan(const std::vector<ButtonAction>& buttons) {
        planned_.push_back({MoveTo(events_.front().point), 0});
        std::size_t pathFrom = 0;
        bool afterButton = false;
        for (const ButtonAction& button : buttons) {
            // A button inside another button's click (a right click during a left one) has no
            // path of its own before it.
            if (button.event >= pathFrom) AddPath(pathFrom, button.event, afterButton);
            planned_.push_back({CommandItem{button.code, 0, 0, 0}, Milliseconds(button.resumes)});
            pathFrom = std::max(pathFrom, button.resumes);
            afterButton = true;
        }
        AddPath(pathFrom, events_.size() - 1, afterButton);
        return std::move(planned_);
    }

private:
    static CommandItem MoveTo(Point point) { return {CommandCode::Move, point.x, point.y, 0}; }

    double Milliseconds(std::size_t i) const { return MillisecondsIntoRecording(events_, i); }

    // The moves along the path from event `first` to event `last`. After a button command the
    // pointer's first stand-still belongs to that command's pause.
    void AddPath(std::size_t first, std::size_t last, bool afterButton) {
        std::vector<TimedPoint> points;
        for (std::size_t i = first; i <= last; ++i) {
            points.push_back({events_[i].point, Milliseconds(i)});
        }
        const std::vector<TimedPoint> kept = StretchEnds(points);
        std::size_t stretch = 1;
        if (afterButton) {
            while (stretch < kept.size() && kept[stretch].point == kept.front().point) ++stretch;
            planned_.back().endsAt = kept[stretch - 1].milliseconds;
        }
        for (; stretch < kept.size(); ++stretch) {
            planned_.push_back({MoveTo(kept[stretch].point), kept[stretch].milliseconds});
        }
    }

    std::span<const RecordedPointerEvent> events_;
    std::vector<PlannedCommand> planned_;
};

// The times of the commands, each from where the play's clock stands once the commands before
// it are done to its planned end. A glide lasts its time plus one step, and its time is in
// whole steps: a stretch of one step is a jump, which lasts nothing, and the next command makes
// up for it. A jump to where the pointer already stands is left out.
CommandList TimedOnRunningClock(const std::vector<PlannedCommand>& planned) {
    CommandList commands;
    std::int64_t clock = 0;
    std::optional<Point> pointer;
    for (const PlannedCommand& next : planned) {
        CommandItem command = next.command;
        const double ahead = next.endsAt - static_cast<double>(clock);
        if (command.code == CommandCode::Move) {
            const std::int64_t stretch =
                kStepMilliseconds * std::llround(ahead / kStepMilliseconds);
            const std::int64_t glide =
                stretch > kStepMilliseconds ? stretch - kStepMilliseconds : 0;
            const Point target{command.x, command.y};
            if (glide == 0 && pointer == target) continue;
            command.time = static_cast<std::int32_t>(glide);
            clock += glide > 0 ? glide + kStepMilliseconds : 0;
            pointer = target;
        } else {
            const std::int64_t pause = std::max<std::int64_t>(0, std::llround(ahead));
            command.time = static_cast<std::int32_t>(pause);
            clock += pause;
        }
        commands.push_back(command);
    }
    return commands;
}

}  // namespace

RecordedCommands CommandsOfRecording(std::span<const RecordedPointerEvent> events) {
    if (events.empty()) return {};
    ButtonReading buttons = ReadButtons(events);
    return {TimedOnRunningClock(CommandPlanner(events).Plan(buttons.actions)),
            std::move(buttons.notes)};
}

}  // namespace kursomat::check
