#pragma once
// Alt+X in the middle of a glide along a row, and what must follow: the pointer stays where the
// glide stopped and never reaches the target.

#include "pointer_tracker.h"
#include "screen_point.h"

namespace kursomat::e2e {

// Waits until a glide from `start` along its row is under way, then types Alt+X. False when the
// glide did not come, or was too far on to tell a stopped glide from a finished one.
bool TypeAltXEarlyInTheGlide(const PointerTracker& pointer, ScreenPoint start);

// Lets a second pass for the stop, then three more, by which a glide carried on would be on its
// target; expects the pointer to have stayed on the glide's row, short of `target`. Returns where
// it stopped.
ScreenPoint ExpectTheGlideStoppedShortOf(const PointerTracker& pointer, ScreenPoint start,
                                         ScreenPoint target);

}  // namespace kursomat::e2e
