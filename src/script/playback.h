#pragma once
// Plays a command list on the desktop: glides in steps of 10 ms, clicks, right clicks, left
// button down and up, each of the last four with an optional pause.

#include <cstdint>
#include <functional>

#include "platform/pointer.h"
#include "script/command_file.h"

namespace kursomat {

inline constexpr std::int32_t kStepMilliseconds = 10;

enum class WaitKind { Step, Pause };

class PlaybackWaits {
public:
    virtual ~PlaybackWaits() = default;
    // Waits `milliseconds` while pumping messages, at least one pump; ends early as soon as
    // `endEarly` holds after a pump.
    virtual void Wait(WaitKind kind, std::int32_t milliseconds,
                      const std::function<bool()>& endEarly) = 0;
};

// What the playback asks of the run it belongs to.
class PlaybackRun {
public:
    virtual ~PlaybackRun() = default;
    virtual bool IsRunning() const = 0;
    // False once the playback's run is gone for good (a new run began, or the program is
    // closing): the playback then makes no further pointer or button action.
    virtual bool MayAct() const = 0;
};

// Returns when the list is played out, right after the command at whose end the run was found
// stopped, or at once when the run is gone.
void PlayCommands(const CommandList& commands, const PlaybackRun& run, Pointer& pointer,
                  PlaybackWaits& waits);

}  // namespace kursomat
