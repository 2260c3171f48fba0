/*
 * Makes the Monitors that report the one fixed default screen.
 */
#include "ports/monitors.h"
#include "standard/default_monitors.h"

namespace kursomat {

std::unique_ptr<Monitors> MakeLocalMonitors() {
    return std::make_unique<DefaultMonitors>();
}

}  // namespace kursomat
