#pragma once
// A call that the test program makes to a system library, seen by the test: the address that the
// program's import table holds for the function is swapped for another while the object lives.
// For system calls whose effect Wine only records, so that a test can show the call is made.

#include <windows.h>

namespace kursomat::windows::test {

class ImportSwap {
public:
    // `module` as the import table names it ("USER32.dll"; the case does not matter).
    ImportSwap(const char* module, const char* function, void* replacement);
    ~ImportSwap();
    ImportSwap(const ImportSwap&) = delete;
    ImportSwap& operator=(const ImportSwap&) = delete;

    // The function the table held, to be called on; null when the program does not import it.
    void* Original() const { return original_; }

private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};

}  // namespace kursomat::windows::test
