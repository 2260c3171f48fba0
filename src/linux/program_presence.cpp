#include "ports/program_presence.h"

namespace kursomat {

// The program runs on Windows only: a folder here is written for a copy elsewhere.
ProgramPresence LocalProgramPresence(const std::filesystem::path& /*folder*/) {
    return ProgramPresence::CannotTell;
}

}  // namespace kursomat
