// The shell decides on the system's message and key numbers, and the run on its timers' limits,
// without the system's header; here, where both are seen, each copy is held to the system's own.

#include <windows.h>

#include "run/repeat_period.h"
#include "shell/stop_hot_key.h"
#include "shell/tray_notification.h"

namespace kursomat {

static_assert(kLeftButtonDoubleClick == WM_LBUTTONDBLCLK);
static_assert(kRightButtonUp == WM_RBUTTONUP);

static_assert(kAltKey == VK_MENU);
static_assert(kXKey == 'X');
static_assert(kKeyDown == WM_KEYDOWN);
static_assert(kKeyDownWithAlt == WM_SYSKEYDOWN);

static_assert(kShortestTimerPeriod == USER_TIMER_MINIMUM);
static_assert(kLongestTimerPeriod == USER_TIMER_MAXIMUM);

}  // namespace kursomat
