#include "windows/window_timer.h"

namespace kursomat::windows {

bool WindowTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == 0) {
        // Fails only for a timer that is not armed, which is what was asked for.
        KillTimer(window_, id_);
        return true;
    }
    // Periods beyond the system's limit of about 24.8 days are held to that limit by SetTimer.
    return SetTimer(window_, id_, milliseconds, nullptr) != 0;
}

}  // namespace kursomat::windows
