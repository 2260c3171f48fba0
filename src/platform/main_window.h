#pragma once
// The hidden main window that owns the tray icon, the menu and the timers.

#include "platform/handles.h"

namespace kursomat {

class MainWindow {
public:
    virtual ~MainWindow() = default;
    virtual WindowHandle Handle() const = 0;
    virtual void Hide() = 0;
    // Destroys the window; the program ends when no window is left.
    virtual void Unload() = 0;
    // The screen's horizontal twips per pixel: 15 at 96 dots per inch.
    virtual double TwipsPerPixelX() const = 0;
};

}  // namespace kursomat
