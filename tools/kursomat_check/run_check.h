#pragma once
// The whole tool behind main: arguments in, output out, exit code back.

#include <ostream>
#include <span>
#include <string>

namespace kursomat::check {

inline constexpr int kExitFine = 0;
inline constexpr int kExitRejected = 1;   // ini only: start-up would not accept the settings
inline constexpr int kExitToolError = 2;  // wrong arguments, or a FILE that cannot be read

// `args` excludes the program's own name; each is UTF-8.
int RunCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace kursomat::check
