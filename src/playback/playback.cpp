#include "playback/playback.h"

#include <algorithm>
#include <limits>

#include "text/rounding.h"

namespace kursomat {
namespace {

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Offsets beyond 16 bits still glide: rounded half to even to 32 bits, saturating beyond that.
std::int32_t GlideOffset(double offset) {
    if (const std::optional<std::int32_t> rounded = RoundToInt32(offset)) return *rounded;
    return offset < 0 ? std::numeric_limits<std::int32_t>::min()
                      : std::numeric_limits<std::int32_t>::max();
}

class Player {
public:
    Player(const PlaybackRun& run, Pointer& pointer, PlaybackWaits& waits)
        : run_(run), pointer_(pointer), waits_(waits) {}

    void Perform(const CommandItem& command) {
        switch (command.code) {
            case CommandCode::Move:
                Glide(command);
                return;
            case CommandCode::Click:
                pointer_.SendButton(ButtonEvent::LeftDown);
                pointer_.SendButton(ButtonEvent::LeftUp);
                break;
            case CommandCode::RightClick:
                pointer_.SendButton(ButtonEvent::RightDown);
                pointer_.SendButton(ButtonEvent::RightUp);
                break;
            case CommandCode::LeftDown:
                pointer_.SendButton(ButtonEvent::LeftDown);
                break;
            case CommandCode::LeftUp:
                pointer_.SendButton(ButtonEvent::LeftUp);
                break;
            case CommandCode::Unknown:
                return;
        }
        if (command.time > 0) waits_.Wait(WaitKind::Pause, command.time, RunIsOver());
    }

private:
    std::function<bool()> RunIsOver() const {
        return [this] { return !run_.IsOn(); };
    }

    void Glide(const CommandItem& command) {
        pointer_.GetCursorPos(lastRead_);
        const Point start = lastRead_;
        if (command.time > 0) {
            const double steps = command.time / 10.0;
            const double dx = static_cast<double>(command.x) - start.x;
            const double dy = static_cast<double>(command.y) - start.y;
            const std::int32_t pointCount = RoundToInt32(steps).value_or(0);
            const std::function<bool()> runIsOver = RunIsOver();
            for (std::int32_t j = 0; j <= pointCount; ++j) {
                const std::int32_t ox = GlideOffset((dx / steps) * j);
                const std::int32_t oy = GlideOffset((dy / steps) * j);
                pointer_.SetCursorPos(
                    {Saturate(std::int64_t{start.x} + ox), Saturate(std::int64_t{start.y} + oy)});
                if (j == 0) waits_.StartGlide();
                waits_.Wait(WaitKind::Step, kStepMilliseconds, runIsOver);
                // Stopped: the pointer stays where it is, so that a drag is not carried on.
                if (runIsOver()) return;
            }
        }
        pointer_.SetCursorPos({command.x, command.y});
    }

    const PlaybackRun& run_;
    Pointer& pointer_;
    PlaybackWaits& waits_;
    // Where the last successful read left the pointer; (0, 0) before the first move.
    Point lastRead_;
};

}  // namespace

void PlayCommands(const CommandList& commands, const PlaybackRun& run, Pointer& pointer,
                  PlaybackWaits& waits) {
    Player player(run, pointer, waits);
    for (const CommandItem& command : commands) {
        if (!run.IsOn()) return;
        player.Perform(command);
        waits.HandleMessagesIfDue();
    }
}

}  // namespace kursomat
