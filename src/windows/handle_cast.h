#pragma once
// The portable handle values and the window system's typed handles.

#include <windows.h>

#include <cstdint>

#include "ports/handles.h"

namespace kursomat::win32 {

inline HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}
inline WindowHandle ToWindowHandle(HWND window) {
    return reinterpret_cast<std::uintptr_t>(window);
}

inline IconHandle ToIconHandle(HICON icon) {
    return reinterpret_cast<std::uintptr_t>(icon);
}
inline HICON ToHicon(IconHandle icon) {
    return reinterpret_cast<HICON>(icon);
}

}  // namespace kursomat::win32
