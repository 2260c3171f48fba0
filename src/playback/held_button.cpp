#include "playback/held_button.h"

namespace kursomat {

std::size_t HeldButtonTracker::SendButtons(std::span<const ButtonEvent> events) {
    const std::size_t taken = desktop_.SendButtons(events);
    for (const ButtonEvent event : events.first(taken)) {
        switch (event) {
            case ButtonEvent::LeftDown:
            case ButtonEvent::LeftUp:
                leftHeld_ = event == ButtonEvent::LeftDown;
                break;
            case ButtonEvent::RightDown:
            case ButtonEvent::RightUp:
                rightHeld_ = event == ButtonEvent::RightDown;
                break;
        }
    }
    return taken;
}

void HeldButtonTracker::ReleaseHeld() {
    // Whether each was taken shows in LeftHeld and RightHeld; a release is never a command of the
    // run.
    if (leftHeld_) static_cast<void>(SendButton(ButtonEvent::LeftUp));
    if (rightHeld_) static_cast<void>(SendButton(ButtonEvent::RightUp));
}

}  // namespace kursomat
