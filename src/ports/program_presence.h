#pragma once
// Whether the program runs in this session, as its single-instance object tells: the object says
// that a copy runs, not from which folder. Only a folder on a local disk can be judged, since a
// copy of another session or another computer, writing a folder shared with us, cannot be seen.

#include <filesystem>

namespace kursomat {

enum class ProgramPresence { Running, Absent, CannotTell };

// Each system's folder implements it; where the program cannot run, it cannot tell.
ProgramPresence LocalProgramPresence(const std::filesystem::path& folder);

}  // namespace kursomat
