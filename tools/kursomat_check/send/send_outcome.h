#pragma once
// What became of a pack that send was given, and the exit code that tells it.

#include <cstdint>
#include <optional>
#include <string>

#include "run/run_status.h"

namespace kursomat::check {

inline constexpr int kExitRunRefused = 3;
inline constexpr int kExitRunEnded = 4;
inline constexpr int kExitNoAnswer = 5;
inline constexpr int kExitNoProgram = 6;
inline constexpr int kExitNotSent = 7;
inline constexpr int kExitInterrupted = 8;

struct SendOutcome {
    enum class Kind {
        Taken,
        Played,
        Refused,        // the run ended refused
        RunEnded,       // the run ended another way (`ended`), or a new Start came (no `ended`)
        NoAnswer,       // nothing within the timeout
        NoProgram,      // no Kursomat runs in this session
        NotSent,        // Kursomat would not take it as written, or its id is the one taken
        Interrupted,    // Ctrl+C, Ctrl+Break, the console closed
        FolderRefuses,  // the system refuses our files in the folder
    };
    Kind kind = Kind::Taken;
    std::string pack;  // as given: a file, or "-"
    std::optional<std::int32_t> id;
    // Whether the pack stands in data.xml by our write.
    bool written = false;
    std::optional<RunEnd> ended;
    // The Start the pack was written under.
    std::uint64_t start = 0;
};

int ExitCodeOf(SendOutcome::Kind kind);

}  // namespace kursomat::check
