#pragma once
// The driver's own mouse input, marked so that the recorders leave it out.

#include "screen_point.h"

namespace kursomat::e2e {

void LeftClickAt(ScreenPoint point);

}  // namespace kursomat::e2e
