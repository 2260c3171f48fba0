#pragma once
// The hidden main window that owns the tray icon, the menu and the timers.

#include "ports/handles.h"

namespace kursomat {

class MainWindow {
public:
    virtual ~MainWindow() = default;
    virtual WindowHandle Handle() const = 0;
    virtual void Hide() = 0;
    // Destroys the window; the program ends when no window is left.
    virtual void Destroy() = 0;
};

}  // namespace kursomat
