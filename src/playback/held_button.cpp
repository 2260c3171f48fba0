#include "playback/held_button.h"

namespace kursomat {

bool HeldButtonTracker::SendButton(ButtonEvent event) {
    const bool taken = desktop_.SendButton(event);
    if (taken && event == ButtonEvent::LeftDown) leftHeld_ = true;
    if (taken && event == ButtonEvent::LeftUp) leftHeld_ = false;
    return taken;
}

void HeldButtonTracker::ReleaseHeld() {
    // Whether it was taken shows in LeftHeld; a release is never a command of the run.
    if (leftHeld_) static_cast<void>(SendButton(ButtonEvent::LeftUp));
}

}  // namespace kursomat
