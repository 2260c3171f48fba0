/*
 * Gives callers the Windows monitor list behind the portable Monitors interface.
 */
#include "ports/monitors.h"
#include "windows/display_monitors.h"

namespace kursomat {

std::unique_ptr<Monitors> MakeLocalMonitors() {
    return std::make_unique<windows::DisplayMonitors>();
}

}  // namespace kursomat
