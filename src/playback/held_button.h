#pragma once
// Remembers a left button that the playback pressed and has not released, so that the end of a
// run can release it: no button stays pressed after a run. Only what the system took counts: a
// down it refused holds nothing, an up it refused leaves the button held.

#include "ports/pointer.h"

namespace kursomat {

class HeldButtonTracker final : public Pointer {
public:
    explicit HeldButtonTracker(Pointer& desktop) : desktop_(desktop) {}

    void GetCursorPos(Point& position) override { desktop_.GetCursorPos(position); }
    bool SetCursorPos(Point position) override { return desktop_.SetCursorPos(position); }
    bool SendButton(ButtonEvent event) override;
    bool InputDesktopIsOurs() override { return desktop_.InputDesktopIsOurs(); }
    bool WindowUnderPointerRefusesInput() override {
        return desktop_.WindowUnderPointerRefusesInput();
    }

    bool LeftHeld() const { return leftHeld_; }
    // Sends the left button's release when the program holds it down; does nothing otherwise. A
    // release the system refuses leaves the button held, to be tried again.
    void ReleaseHeld();

private:
    Pointer& desktop_;
    bool leftHeld_ = false;
};

}  // namespace kursomat
