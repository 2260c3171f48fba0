#pragma once

#include <windows.h>

#include "ports/periodic_timer.h"

namespace kursomat::windows {

// A WM_TIMER timer of a window, told apart from the window's other timers by its id.
class WindowTimer final : public PeriodicTimer {
public:
    WindowTimer(HWND window, UINT_PTR id) : window_(window), id_(id) {}
    ~WindowTimer() override { KillTimer(window_, id_); }
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;

    bool SetInterval(std::uint32_t milliseconds) override;

private:
    HWND window_;
    UINT_PTR id_;
};

}  // namespace kursomat::windows
