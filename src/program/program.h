#pragma once

#include <windows.h>

namespace kursomat::windows {

// Builds the platform parts and RunController, starts up, and runs the message loop until the main
// window is gone. Returns the process's exit code.
int RunProgram(HINSTANCE instance);

}  // namespace kursomat::windows
