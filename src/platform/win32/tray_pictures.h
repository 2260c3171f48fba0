#pragma once

#include <windows.h>

#include "platform/handles.h"
#include "platform/win32/scoped_handles.h"

namespace kursomat::win32 {

// The tray icon's two pictures: img0 (grey mouse, stopped) and img1 (green mouse, running).
class TrayPictures {
public:
    explicit TrayPictures(HINSTANCE instance);

    IconHandle img0() const;
    IconHandle img1() const;

private:
    UniqueIcon img0_;
    UniqueIcon img1_;
};

}  // namespace kursomat::win32
