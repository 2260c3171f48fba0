#pragma once
// The whole tool behind main: arguments in, output out, exit code back.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace kursomat::check {

inline constexpr std::string_view kToolName = "kursomat-check";

inline constexpr int kExitFine = 0;
// ini and watch: start-up would not accept the settings (watch: or the folder).
inline constexpr int kExitRejected = 1;
// Wrong arguments, or a FILE that cannot be read, or a FOLDER that is not there.
inline constexpr int kExitToolError = 2;

// `args` excludes the program's own name; each is UTF-8.
int RunCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace kursomat::check
