/*
 * Collects the bounds of each monitor by letting EnumDisplayMonitors call back once per monitor,
 * with the caller's vector passed through the LPARAM.
 */
#include "windows/display_monitors.h"

#include <windows.h>

namespace kursomat::windows {
namespace {

BOOL CALLBACK AddMonitorArea(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    // A monitor unplugged during the enumeration is left out.
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& area = info.rcMonitor;
        reinterpret_cast<std::vector<ScreenArea>*>(found)->push_back(
            {area.left, area.top, area.right, area.bottom});
    }
    // FALSE would stop the enumeration early and make Areas return an empty list.
    return TRUE;
}

}  // namespace

std::vector<ScreenArea> DisplayMonitors::Areas() {
    std::vector<ScreenArea> areas;
    if (!EnumDisplayMonitors(nullptr, nullptr, AddMonitorArea, reinterpret_cast<LPARAM>(&areas))) {
        return {};
    }
    return areas;
}

}  // namespace kursomat::windows
