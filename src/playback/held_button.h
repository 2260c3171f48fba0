#pragma once
// Remembers a left button that the playback pressed and has not released, so that the end of a
// run can release it: no button stays pressed after a run.

#include "ports/pointer.h"

namespace kursomat {

class HeldButtonTracker final : public Pointer {
public:
    explicit HeldButtonTracker(Pointer& desktop) : desktop_(desktop) {}

    void GetCursorPos(Point& position) override { desktop_.GetCursorPos(position); }
    void SetCursorPos(Point position) override { desktop_.SetCursorPos(position); }
    void SendButton(ButtonEvent event) override;

    bool LeftHeld() const { return leftHeld_; }
    // Sends the left button's release when the program holds it down; does nothing otherwise.
    void ReleaseHeld();

private:
    Pointer& desktop_;
    bool leftHeld_ = false;
};

}  // namespace kursomat
