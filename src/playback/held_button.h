#pragma once
// Remembers a button that the playback pressed and has not released, so that the end of a run can
// release it: no button stays pressed after a run. A left button may be held on purpose (a drag);
// a right one only when the system took a click's down and not its up (a desktop switch between
// them). Only what the system took counts: a down it refused holds nothing, an up it refused
// leaves the button held.

#include "ports/pointer.h"

namespace kursomat {

class HeldButtonTracker final : public Pointer {
public:
    explicit HeldButtonTracker(Pointer& desktop) : desktop_(desktop) {}

    void GetCursorPos(Point& position) override { desktop_.GetCursorPos(position); }
    bool SetCursorPos(Point position) override { return desktop_.SetCursorPos(position); }
    std::size_t SendButtons(std::span<const ButtonEvent> events) override;
    bool InputDesktopIsOurs() override { return desktop_.InputDesktopIsOurs(); }
    bool WindowUnderPointerRefusesInput() override {
        return desktop_.WindowUnderPointerRefusesInput();
    }

    bool LeftHeld() const { return leftHeld_; }
    bool RightHeld() const { return rightHeld_; }
    // Sends the release of each button the program holds down; does nothing otherwise. A release
    // the system refuses leaves its button held, to be tried again.
    void ReleaseHeld();

private:
    Pointer& desktop_;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
};

}  // namespace kursomat
