#pragma once
// The integrity levels that decide whether Windows passes the program's injected input to a
// window: the program's own, read once, and that of a window's process.

#include <windows.h>

#include "ports/injected_input.h"

namespace kursomat::windows {

// A token that cannot be read counts as that of an ordinary program: not elevated, at the medium
// level.
ProgramIntegrity ReadProgramIntegrity();

// The level of the process that owns `window`. Access denied opening the process or its token is
// told apart from every other failure (a window or process gone).
WindowIntegrity ReadWindowIntegrity(HWND window);

}  // namespace kursomat::windows
