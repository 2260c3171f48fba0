#pragma once

#include <windows.h>

#include "ports/main_window.h"
#include "windows/main_window_events.h"

namespace kursomat::windows {

// A top-level window that is never shown: it owns the tray icon, the menu and the timers, and
// hears the "TaskbarCreated" broadcast, which windows that only take messages would miss.
class HiddenMainWindow final : public MainWindow {
public:
    HiddenMainWindow(HINSTANCE instance, MainWindowEvents& events);
    ~HiddenMainWindow() override;
    HiddenMainWindow(const HiddenMainWindow&) = delete;
    HiddenMainWindow& operator=(const HiddenMainWindow&) = delete;

    HWND Hwnd() const { return window_; }
    WindowHandle Handle() const override;
    void Hide() override;
    // Destroying the window ends the program's message loop.
    void Destroy() override;

    LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    MainWindowEvents& events_;
    const UINT taskbarCreated_;
    HWND window_ = nullptr;
};

}  // namespace kursomat::windows
