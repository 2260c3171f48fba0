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
    void SetCursorPos(Point position) override;
    void SendButton(ButtonEvent event) override { pointer_.SendButton(event); }

    const std::vector<double>& SetSeconds() const { return setSeconds_; }
    // From the start of the first set to the end of the last: a glide as the desktop gets it.
    double SetSpanSeconds() const { return lastSetEnd_ - firstSetStart_; }

private:
    Pointer& pointer_;
    SecondsClock& clock_;
    std::vector<double> setSeconds_;
    double firstSetStart_ = 0;
    double lastSetEnd_ = 0;
};

}  // namespace kursomat::bench
