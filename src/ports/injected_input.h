#pragma once
// Whether Windows lets the program's injected button events reach a window. A program that is not
// elevated cannot send input to a process of a higher integrity level: Windows drops it and still
// reports success, so the program has to look before it presses a button.

#include <cstdint>
#include <functional>

namespace kursomat {

// A process's mandatory integrity level: the last sub-authority of its token's label (0x2000
// medium, 0x3000 high, 0x4000 system).
using IntegrityLevel = std::uint32_t;

struct ProgramIntegrity {
    bool elevated = false;
    IntegrityLevel level = 0;
};

// What reading the level of the process of a window gave.
struct WindowIntegrity {
    enum class Reading {
        Read,          // `level` holds it
        AccessDenied,  // opening the process or its token was refused
        Failed,        // the window or its process is gone, or the level could not be read
    };
    Reading reading = Reading::Failed;
    IntegrityLevel level = 0;
};

// True when injected input would not reach the window that `readWindow` reads; it is read only
// when the answer depends on it, as an elevated program reaches every window. A process the
// program may not even query stands above it; a window that is gone takes the event harmlessly.
inline bool KeepsInjectedInputOut(const ProgramIntegrity& program,
                                  const std::function<WindowIntegrity()>& readWindow) {
    if (program.elevated) return false;
    const WindowIntegrity window = readWindow();
    switch (window.reading) {
        case WindowIntegrity::Reading::Read:
            return window.level > program.level;
        case WindowIntegrity::Reading::AccessDenied:
            return true;
        case WindowIntegrity::Reading::Failed:
            return false;
    }
    return false;
}

}  // namespace kursomat
