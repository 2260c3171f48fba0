#pragma once
// A function found by GetProcAddress, as the type it really has.

#include <windows.h>

namespace kursomat::windows {

// Through the generic function pointer type, which the compiler lets any other become without a
// warning (FARPROC's own type differs from each real one).
template <typename Function>
Function ProcedureAs(FARPROC procedure) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(procedure));
}

}  // namespace kursomat::windows
