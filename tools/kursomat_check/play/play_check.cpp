#include "kursomat_check/play/play_check.h"

#include <string>

#include "kursomat_check/play/simulated_desktop.h"
#include "kursomat_check/text_output.h"

namespace kursomat::check {
namespace {

// Shared by the heading and the rows, so that "at ms" stands over the times.
constexpr std::size_t kClockWidth = 10;

std::string_view ButtonTableName(ButtonEvent button) {
    switch (button) {
        case ButtonEvent::LeftDown:
            return "left button down";
        case ButtonEvent::LeftUp:
            return "left button up";
        case ButtonEvent::RightDown:
            return "right button down";
        case ButtonEvent::RightUp:
            return "right button up";
    }
    return "?";
}

// The first field names the record's kind. A button's record is its event name alone, without
// coordinates: it acts where the last "pos" put the pointer, or at the start if there was none.
void WriteTsvEvent(std::ostream& out, const PlayEvent& event) {
    switch (event.kind) {
        case PlayEvent::Kind::PointerSet:
            WriteTsvRecord(
                out, {"pos", std::to_string(event.position.x), std::to_string(event.position.y)});
            break;
        case PlayEvent::Kind::Button:
            WriteTsvRecord(out, {ButtonEventName(event.button)});
            break;
        case PlayEvent::Kind::StepWait:
            WriteTsvRecord(out, {"wait", std::to_string(event.milliseconds)});
            break;
        case PlayEvent::Kind::Pause:
            WriteTsvRecord(out, {"pause", std::to_string(event.milliseconds)});
            break;
    }
}

std::string TableText(const PlayEvent& event) {
    switch (event.kind) {
        case PlayEvent::Kind::PointerSet:
            return "pointer to " + std::to_string(event.position.x) + ", " +
                   std::to_string(event.position.y);
        case PlayEvent::Kind::Button:
            return std::string(ButtonTableName(event.button));
        case PlayEvent::Kind::StepWait:
            return "step wait " + std::to_string(event.milliseconds) + " ms";
        case PlayEvent::Kind::Pause:
            return "pause " + std::to_string(event.milliseconds) + " ms";
    }
    // Reached only by a kind outside the enumeration.
    return "?";
}

void WriteTableEvent(std::ostream& out, const PlayEvent& event) {
    out << AlignRight(std::to_string(event.atMilliseconds), kClockWidth) << "  " << TableText(event)
        << '\n';
}

}  // namespace

void PlayOnSimulatedDesktop(const CommandList& commands, Point from,
                            const std::vector<ScreenArea>& monitors, OutputFormat format,
                            std::ostream& out) {
    if (format == OutputFormat::Table) out << AlignRight("at ms", kClockWidth) << "  event\n";
    SimulatedDesktop desktop(from, [&out, format](const PlayEvent& event) {
        if (format == OutputFormat::Tsv) {
            WriteTsvEvent(out, event);
        } else {
            WriteTableEvent(out, event);
        }
    });
    desktop.StopAtMonitors(monitors);
    PlayCommands(commands, desktop, desktop, desktop);
    const std::string total = std::to_string(desktop.ElapsedMilliseconds());
    if (format == OutputFormat::Tsv) {
        WriteTsvRecord(out, {"total", total});
    } else {
        out << "total " << total << " ms\n";
    }
}

}  // namespace kursomat::check
