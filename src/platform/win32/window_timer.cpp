#include "platform/win32/window_timer.h"

namespace kursomat::win32 {

void WindowTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == 0) {
        KillTimer(window_, id_);
        return;
    }
    // Periods beyond the system's limit of about 24.8 days are held to that limit by SetTimer.
    SetTimer(window_, id_, milliseconds, nullptr);
}

}  // namespace kursomat::win32
