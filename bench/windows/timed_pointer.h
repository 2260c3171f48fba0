#pragma once
// Measures, with the program's own clock, when each pointer set starts and how long it takes:
// under Wine a set is a round trip to the Wine server and the X server. A glide's steps are
// measured from one set's start to the next, as the desktop gets them.

#include <vector>

#include "ports/clock.h"
#include "ports/pointer.h"

namespace kursomat::bench {

class TimedPointer final : public Pointer {
public:
    TimedPointer(Pointer& pointer, SecondsClock& clock) : pointer_(pointer), clock_(clock) {}

    void GetCursorPos(Point& position) override { pointer_.GetCursorPos(position); }
    bool SetCursorPos(Point position) override;
    std::size_t SendButtons(std::span<const ButtonEvent> events) override {
        return pointer_.SendButtons(events);
    }
    bool InputDesktopIsOurs() override { return pointer_.InputDesktopIsOurs(); }
    bool WindowUnderPointerRefusesInput() override {
        return pointer_.WindowUnderPointerRefusesInput();
    }

    const std::vector<double>& SetSeconds() const { return setSeconds_; }
    // From each set's start to the next one's.
    std::vector<double> StepSeconds() const;
    // From the first set's start to the last one's end.
    double SpanSeconds() const;

private:
    Pointer& pointer_;
    SecondsClock& clock_;
    std::vector<double> setStarts_;
    std::vector<double> setSeconds_;
};

}  // namespace kursomat::bench
