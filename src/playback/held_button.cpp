#include "playback/held_button.h"

namespace kursomat {

void HeldButtonTracker::SendButton(ButtonEvent event) {
    desktop_.SendButton(event);
    if (event == ButtonEvent::LeftDown) leftHeld_ = true;
    if (event == ButtonEvent::LeftUp) leftHeld_ = false;
}

void HeldButtonTracker::ReleaseHeld() {
    if (leftHeld_) SendButton(ButtonEvent::LeftUp);
}

}  // namespace kursomat
