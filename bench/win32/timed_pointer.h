#pragma once
// Measures, with the program's own clock, how long each pointer set takes: under Wine a set is a
// round trip to the Wine server and the X server, part of every step that no wait can take back.

#include <vector>

#include "ports/clock.h"
#include "ports/pointer.h"

namespace kursomat::bench {

class TimedPointer final : public Pointer {
public:
    TimedPointer(Pointer& pointer, SecondsClock& clock) : pointer_(pointer), clock_(clock) {}

    void GetCursorPos(Point& position) override { pointer_.GetCursorPos(position); }
    bool SetCursorPos(Point position) override;
    bool SendButton(ButtonEvent event) override { return pointer_.SendButton(event); }
    bool InputDesktopIsOurs() override { return pointer_.InputDesktopIsOurs(); }
    bool WindowUnderPointerRefusesInput() override {
        return pointer_.WindowUnderPointerRefusesInput();
    }

    const std::vector<double>& SetSeconds() const { return setSeconds_; }

private:
    Pointer& pointer_;
    SecondsClock& clock_;
    std::vector<double> setSeconds_;
};

}  // namespace kursomat::bench
