#pragma once
// One thing watch reports: what the run does with data.xml, or what it misses.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kursomat::check {

struct WatchRecord {
    enum class Kind {
        Take,        // a tick took a new pack and plays it
        Unfinished,  // a tick found a new id without </pack>, not yet taken
        Lost,        // a pack id replaced in the file before any tick took it
        Unreadable,  // a tick could not read data.xml
        Missing,     // a tick found no data.xml (a run would create it empty)
        Timeout,     // the run would show its message and stop
    };
    Kind kind = Kind::Take;
    // Since the first tick.
    std::int64_t atMilliseconds = 0;
    std::int32_t id = 0;                // Take, Unfinished, Lost
    std::size_t commands = 0;           // Take
    std::int64_t playMilliseconds = 0;  // Take: the dry run's length
    // Lost: the pack whose playback it was in the file during, when it was.
    std::optional<std::int32_t> lostDuringPlaybackOf;
};

}  // namespace kursomat::check
