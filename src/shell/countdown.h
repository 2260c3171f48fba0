#pragma once
// The five-second countdown before every start. The count it shows is its only state.

#include "ports/countdown_window.h"
#include "ports/periodic_timer.h"

namespace kursomat {

// The count the window opens with, in seconds.
inline constexpr int kCountdownSeconds = 5;

class Countdown {
public:
    Countdown(CountdownWindow& window, PeriodicTimer& timer) : window_(window), timer_(timer) {}

    // Opens the window from 5 and shows it modally; returns once it is closed. False, with the
    // window closed at once, when its timer could not be armed: it would never count down.
    bool Show();
    // Closes the window; nothing when it is not open.
    void Close();
    // The countdown timer's expiry: one second less, and the window closes at 0.
    void OnTimer();

    bool IsOpen() const { return open_; }
    int Count() const { return count_; }

private:
    CountdownWindow& window_;
    PeriodicTimer& timer_;
    bool open_ = false;
    int count_ = 0;
};

}  // namespace kursomat
