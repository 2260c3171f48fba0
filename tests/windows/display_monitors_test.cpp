/*
 * Checks the monitor list against what the system reports by other means: the metrics of the
 * virtual screen and the position of the pointer.
 */
#include "windows/display_monitors.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

namespace kursomat::windows {
namespace {

TEST(DisplayMonitors, CoverTheVirtualScreenExactly) {
    const std::vector<ScreenArea> areas = DisplayMonitors().Areas();
    ASSERT_FALSE(areas.empty());
    for (const ScreenArea& area : areas) {
        // An area without width or height would not change the box built below, so it has to be
        // caught here.
        EXPECT_LT(area.left, area.right);
        EXPECT_LT(area.top, area.bottom);
    }
    // The virtual screen is the box around every monitor.
    const ScreenArea virtualScreen{
        GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
        GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
        GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    // Safe to take the first area because the list was asserted non-empty. Areas {0, 0, 1920,
    // 1080} and {-1280, 0, 0, 1024} would grow the box to {-1280, 0, 1920, 1080}.
    ScreenArea box = areas.front();
    for (const ScreenArea& area : areas) {
        box = {std::min(box.left, area.left), std::min(box.top, area.top),
               std::max(box.right, area.right), std::max(box.bottom, area.bottom)};
    }
    EXPECT_EQ(box, virtualScreen);
}

TEST(DisplayMonitors, HoldThePointWhereThePointerIs) {
    POINT cursor{};
    ASSERT_TRUE(GetCursorPos(&cursor));
    const std::vector<ScreenArea> areas = DisplayMonitors().Areas();
    EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&cursor](const ScreenArea& area) {
        return Contains(area, {cursor.x, cursor.y});
    }));
}

}  // namespace
}  // namespace kursomat::windows
