#include "kursomat_check/picture/command_trace.h"

#include "kursomat_check/play/simulated_desktop.h"

namespace kursomat::check {
namespace {

class TraceRecorder {
public:
    TraceRecorder(const CommandList& commands, Point from) : traces_(commands.size()) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            traces_[i].number = i + 1;
            traces_[i].command = commands[i];
        }
        // Paths begin where the pointer already stands: the first at `from`, later ones at the end
        // of the command before.
        if (!traces_.empty()) traces_.front().path.push_back(from);
    }

    // Needs a command in progress: current_ is a valid index only until CommandDone has been
    // called for the last one.
    void Hear(const PlayEvent& event) {
        CommandTrace& trace = traces_[current_];
        switch (event.kind) {
            case PlayEvent::Kind::PointerSet:
                trace.path.push_back(event.position);
                break;
            case PlayEvent::Kind::Button:
                trace.buttons.push_back(event.button);
                if (event.button == ButtonEvent::LeftDown) leftHeld_ = true;
                if (event.button == ButtonEvent::LeftUp) leftHeld_ = false;
                break;
            case PlayEvent::Kind::Pause:
                trace.pauseMilliseconds += event.milliseconds;
                break;
            case PlayEvent::Kind::StepWait:
                break;
        }
    }

    void CommandDone() {
        const Point end = traces_[current_].End();
        if (++current_ == traces_.size()) return;
        traces_[current_].path.push_back(end);
        // A drag can span commands: after a left down in command 2, command 3 starts with leftHeld
        // true, and so do later ones until a left up is heard.
        traces_[current_].leftHeld = leftHeld_;
    }

    std::vector<CommandTrace> Take() { return std::move(traces_); }

private:
    std::vector<CommandTrace> traces_;
    std::size_t current_ = 0;
    bool leftHeld_ = false;
};

}  // namespace

std::vector<CommandTrace> TracePlayback(const CommandList& commands, Point from,
                                        const std::vector<ScreenArea>& monitors) {
    TraceRecorder recorder(commands, from);
    SimulatedDesktop desktop(
        from, [&recorder](const PlayEvent& event) { recorder.Hear(event); },
        [&recorder] { recorder.CommandDone(); });
    desktop.StopAtMonitors(monitors);
    PlayCommands(commands, desktop, desktop, desktop);
    return recorder.Take();
}

}  // namespace kursomat::check
