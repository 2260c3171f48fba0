#pragma once
// A system whose libraries export only what a test puts there. Left empty, it is Windows 7 SP1
// without updates: none of the functions later systems add.

#include <windows.h>

#include <cstring>
#include <vector>

#include "windows/later_system_functions.h"

namespace kursomat::windows::test {

struct FakeExport {
    SystemLibrary library;
    const char* name;
    FARPROC procedure;
};

// What FindInFakeSystem finds; a test that fills it empties it again.
inline std::vector<FakeExport>& FakeExports() {
    static std::vector<FakeExport> exports;
    return exports;
}

inline FARPROC FindInFakeSystem(SystemLibrary library, const char* name) {
    for (const FakeExport& fake : FakeExports()) {
        if (fake.library == library && std::strcmp(fake.name, name) == 0) return fake.procedure;
    }
    return nullptr;
}

// A test's own function as GetProcAddress would hand it out.
template <typename Function>
FARPROC AsProcedure(Function* function) {
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

}  // namespace kursomat::windows::test
