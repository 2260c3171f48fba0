#pragma once
// What the system's end-of-session message asks of the program.

#include <cstdint>

namespace kursomat {

// The system's flags of the message; the program holds these copies to the system's own at
// compile time.
inline constexpr std::uint32_t kEndSessionCloseApp = 0x00000001;  // ENDSESSION_CLOSEAPP
inline constexpr std::uint32_t kEndSessionLogOff = 0x80000000;    // ENDSESSION_LOGOFF

enum class SessionEndAction {
    None,
    // Log-off or shut-down: the shell is going too, and the process may be ended at once.
    EndSession,
    // Restart Manager closes the program while the session goes on: a Close, the icon deleted.
    Close,
};

// `ending`: the message's wParam; `flags`: its lParam.
constexpr SessionEndAction SessionEndActionFor(bool ending, std::uint32_t flags) {
    if (!ending) return SessionEndAction::None;
    // A log-off that also closes the program is still the session's end.
    const bool closesTheProgramOnly =
        (flags & kEndSessionCloseApp) != 0 && (flags & kEndSessionLogOff) == 0;
    return closesTheProgramOnly ? SessionEndAction::Close : SessionEndAction::EndSession;
}

}  // namespace kursomat
