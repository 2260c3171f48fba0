#pragma once
// The five-second countdown before every start: whether its window is open or shown, and the count
// it shows.

#include "ports/countdown_window.h"
#include "ports/periodic_timer.h"

namespace kursomat {

// The count the window opens with, in seconds.
inline constexpr int kCountdownSeconds = 5;

class Countdown {
public:
    Countdown(CountdownWindow& window, PeriodicTimer& timer) : window_(window), timer_(timer) {}

    // Creates the window from 5, topmost and not yet shown; false when the system would not make
    // it. Nothing new while it is open.
    bool Open();
    // Arms the timer and shows the opened window modally; returns once it is closed. False, with
    // the window closed at once, when the timer could not be armed: it would never count down.
    // Nothing when no window waits to be shown.
    bool Run();
    // Closes the window; nothing when it is not open.
    void Close();
    // The countdown timer's expiry: one second less, and the window closes at 0.
    void OnTimer();

    bool IsOpen() const { return state_ != State::Closed; }
    int Count() const { return count_; }

private:
    enum class State { Closed, Opened, Shown };

    CountdownWindow& window_;
    PeriodicTimer& timer_;
    State state_ = State::Closed;
    int count_ = 0;
};

}  // namespace kursomat
