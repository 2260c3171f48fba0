#include "kursomat_check/play/simulated_desktop.h"

#include "kursomat_check/play/pointer_stop.h"

namespace kursomat::check {

PlayEvent SimulatedDesktop::EventNow(PlayEvent::Kind kind) const {
    PlayEvent event;
    event.kind = kind;
    event.atMilliseconds = elapsed_;
    return event;
}

bool SimulatedDesktop::SetCursorPos(Point position) {
    position_ = monitors_.empty() ? position : WherePointerStops(monitors_, position);
    PlayEvent event = EventNow(PlayEvent::Kind::PointerSet);
    event.position = position_;
    listener_(event);
    return true;
}

std::size_t SimulatedDesktop::SendButtons(std::span<const ButtonEvent> buttons) {
    for (const ButtonEvent button : buttons) {
        PlayEvent event = EventNow(PlayEvent::Kind::Button);
        event.button = button;
        listener_(event);
    }
    return buttons.size();
}

// The event carries the time at which the wait begins: a wait of 50 at 100 is reported at 100, and
// what follows at 150. The stop condition is not consulted, so a wait runs its full length.
void SimulatedDesktop::Wait(WaitKind kind, std::int32_t milliseconds,
                            const std::function<bool()>&) {
    PlayEvent event =
        EventNow(kind == WaitKind::Step ? PlayEvent::Kind::StepWait : PlayEvent::Kind::Pause);
    event.milliseconds = milliseconds;
    listener_(event);
    elapsed_ += milliseconds;
}

void SimulatedDesktop::HandleMessagesIfDue() {
    // The callback is optional.
    if (commandDone_) commandDone_();
}

std::int64_t DryRunMilliseconds(const CommandList& commands) {
    SimulatedDesktop desktop({0, 0}, [](const PlayEvent&) {});
    PlayCommands(commands, desktop, desktop, desktop);
    return desktop.ElapsedMilliseconds();
}

}  // namespace kursomat::check
