#pragma once

#include <windows.h>

#include "ports/handles.h"
#include "windows/scoped_handles.h"

namespace kursomat::windows {

// The tray icon's two pictures: stoppedIcon (grey mouse, stopped) and runningIcon (green mouse,
// running).
class TrayPictures {
public:
    explicit TrayPictures(HINSTANCE instance);

    IconHandle stoppedIcon() const;
    IconHandle runningIcon() const;

private:
    UniqueIcon stopped_;
    UniqueIcon running_;
};

}  // namespace kursomat::windows
