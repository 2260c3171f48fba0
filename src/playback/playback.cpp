#include "playback/playback.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

#include "text/rounding.h"

namespace kursomat {
namespace {

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Offsets beyond 16 bits still glide: rounded half to even to 32 bits, saturating beyond that.
std::int32_t GlideOffset(double offset) {
    // Empty when the offset does not fit 32 bits; its sign then picks the limit.
    if (const std::optional<std::int32_t> rounded = RoundToInt32(offset)) return *rounded;
    return offset < 0 ? std::numeric_limits<std::int32_t>::min()
                      : std::numeric_limits<std::int32_t>::max();
}

// A command's refusal, or none when the desktop took all of it.
using Refused = std::optional<Refusal>;

class Player {
public:
    Player(const PlaybackRun& run, Pointer& pointer, PlaybackWaits& waits)
        : run_(run), pointer_(pointer), waits_(waits) {}

    Refused Perform(const CommandItem& command) {
        // A command that does nothing touches no desktop, and no locked screen refuses it.
        if (command.code == CommandCode::Unknown) return std::nullopt;
        if (!pointer_.InputDesktopIsOurs()) return Refusal::Desktop;
        Refused refused;
        switch (command.code) {
            case CommandCode::Move:
                return Glide(command);
            case CommandCode::Click:
                refused = Press(ButtonEvent::LeftDown, ButtonEvent::LeftUp);
                break;
            case CommandCode::RightClick:
                refused = Press(ButtonEvent::RightDown, ButtonEvent::RightUp);
                break;
            case CommandCode::LeftDown:
                refused = Down(ButtonEvent::LeftDown);
                break;
            case CommandCode::LeftUp:
                refused = Send(ButtonEvent::LeftUp);
                break;
            case CommandCode::Unknown:  // done above
                return std::nullopt;
        }
        if (refused) return refused;
        if (command.time > 0) waits_.Wait(WaitKind::Pause, command.time, RunIsOver());
        return std::nullopt;
    }

private:
    std::function<bool()> RunIsOver() const {
        return [this] { return !run_.IsOn(); };
    }

    Refused Send(ButtonEvent event) {
        if (!pointer_.SendButton(event)) return Refusal::Desktop;
        return std::nullopt;
    }

    // Windows reports a down that an elevated window dropped as sent: look before pressing.
    Refused Down(ButtonEvent event) {
        if (pointer_.WindowUnderPointerRefusesInput()) return Refusal::ElevatedWindow;
        return Send(event);
    }

    // Down and up in one call, so that no desktop switch comes between them: the system takes
    // both, the down alone (the button then counts as held), or none.
    Refused Press(ButtonEvent down, ButtonEvent up) {
        if (pointer_.WindowUnderPointerRefusesInput()) return Refusal::ElevatedWindow;
        const ButtonEvent click[] = {down, up};
        if (pointer_.SendButtons(click) != std::size(click)) return Refusal::Desktop;
        return std::nullopt;
    }

    Refused Set(Point position) {
        if (!pointer_.SetCursorPos(position)) return Refusal::Desktop;
        return std::nullopt;
    }

    Refused Glide(const CommandItem& command) {
        // Read into the member, so that a read that leaves it untouched starts the glide from the
        // last known position.
        pointer_.GetCursorPos(lastRead_);
        const Point start = lastRead_;
        if (command.time > 0) {
            const double steps = command.time / 10.0;
            const double dx = static_cast<double>(command.x) - start.x;
            const double dy = static_cast<double>(command.y) - start.y;
            // A time of 24 gives 2.4 steps and a count of 2: points at 0, 1/2.4 and 2/2.4 of the
            // way, then the exact target after the loop. A time of 4 gives a count of 0, so only
            // the start point comes before the target.
            const std::int32_t pointCount = RoundToInt32(steps).value_or(0);
            const std::function<bool()> runIsOver = RunIsOver();
            for (std::int32_t j = 0; j <= pointCount; ++j) {
                // Each offset is computed from the start, so rounding errors do not add up from
                // point to point.
                const std::int32_t ox = GlideOffset((dx / steps) * j);
                const std::int32_t oy = GlideOffset((dy / steps) * j);
                // Added in 64 bits, as a start plus a saturated offset can pass the 32-bit range.
                if (Refused refused = Set({Saturate(std::int64_t{start.x} + ox),
                                           Saturate(std::int64_t{start.y} + oy)})) {
                    return refused;
                }
                // Must follow the first set and precede the first wait, whose deadline counts from
                // here.
                if (j == 0) waits_.StartGlide();
                waits_.Wait(WaitKind::Step, kStepMilliseconds, runIsOver);
                // Stopped: the pointer stays where it is, so that a drag is not carried on.
                if (runIsOver()) return std::nullopt;
            }
        }
        // Lands exactly on the target whatever the rounding; without a time this is the whole
        // move.
        return Set({command.x, command.y});
    }

    const PlaybackRun& run_;
    Pointer& pointer_;
    PlaybackWaits& waits_;
    // Where the last successful read left the pointer; (0, 0) before the first move.
    Point lastRead_;
};

}  // namespace

PlayOutcome PlayCommands(const CommandList& commands, const PlaybackRun& run, Pointer& pointer,
                         PlaybackWaits& waits) {
    Player player(run, pointer, waits);
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if (!run.IsOn()) return {PlayOutcome::End::Stopped};
        if (const Refused refused = player.Perform(commands[index])) {
            return {PlayOutcome::End::Refused, CommandNumber(index), *refused};
        }
        waits.HandleMessagesIfDue();
    }
    // Asked once more, since the last command's wait or the messages handled after it may have
    // ended the run.
    return {run.IsOn() ? PlayOutcome::End::Whole : PlayOutcome::End::Stopped};
}

}  // namespace kursomat
