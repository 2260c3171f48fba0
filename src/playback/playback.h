#pragma once
// Plays a command list on the desktop: glides in steps of 10 ms, clicks, right clicks, left
// button down and up, each of the last four with an optional pause.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "pack/command_list.h"
#include "ports/pointer.h"

namespace kursomat {

inline constexpr std::int32_t kStepMilliseconds = 10;

enum class WaitKind { Step, Pause };

class PlaybackWaits {
public:
    virtual ~PlaybackWaits() = default;
    // A glide's first point has just been set: its step waits end on deadlines counted from now,
    // so that what the sets cost does not add up over the glide.
    virtual void StartGlide() = 0;
    // Waits while pumping messages, at least one pump; ends early as soon as `endEarly` holds
    // after a pump. A pause lasts `milliseconds` from now; a step ends `milliseconds` after the
    // glide's previous deadline (the first, after its start).
    virtual void Wait(WaitKind kind, std::int32_t milliseconds,
                      const std::function<bool()>& endEarly) = 0;
    // Between commands: handles the pending messages once when 10 ms or more have passed since
    // the last pump, so that the tray and the timers answer during a play without pauses.
    virtual void HandleMessagesIfDue() = 0;
};

// What the playback asks of the run it belongs to.
class PlaybackRun {
public:
    virtual ~PlaybackRun() = default;
    // False once the playback's run is over: stopped (Alt+X's flag included), replaced by a new
    // run, or the program is closing. The playback then makes no further pointer or button
    // action: a glide stays where it is, a pause ends at once.
    virtual bool IsOn() const = 0;
};

// Why the desktop refused a command.
enum class Refusal {
    // The input desktop is not the program's, or the system refused a set or a button event.
    Desktop,
    // The window under the pointer would drop a button's down.
    ElevatedWindow,
};

struct PlayOutcome {
    enum class End {
        Whole,    // every command performed, the last pause included, the run still on
        Stopped,  // the run was found over
        Refused,  // the desktop refused a command; nothing was done after it
    };
    End end = End::Whole;
    // Refused: the refused command's number (CommandNumber) and why.
    std::size_t command = 0;
    Refusal refusal = Refusal::Desktop;
    friend bool operator==(const PlayOutcome&, const PlayOutcome&) = default;
};

// Returns when the list is played out, as soon as it finds its run over (before each command, in
// every wait, and after the messages handled between commands), or as soon as the desktop refuses
// a command: the input desktop is checked before each command, the window under the pointer
// before each button down, and every set and button event is answered.
PlayOutcome PlayCommands(const CommandList& commands, const PlaybackRun& run, Pointer& pointer,
                         PlaybackWaits& waits);

}  // namespace kursomat
