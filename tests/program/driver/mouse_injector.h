#pragma once
// The driver's own mouse input, marked so that the recorders leave it out.

#include <windows.h>

#include "screen_point.h"

namespace kursomat::e2e {

void LeftClickAt(ScreenPoint point);

// The pointer moved to `point` as a mouse with absolute coordinates (a tablet) moves it:
// SendInput over the virtual screen, which a low-level mouse hook sees, unlike SetCursorPos.
void MoveAbsolutelyTo(ScreenPoint point);

// One button transition where the pointer stands: MOUSEEVENTF_LEFTDOWN and the like.
void SendButton(DWORD buttonFlag);

}  // namespace kursomat::e2e
