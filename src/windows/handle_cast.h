/*
 * Converts between the ports' integer handle values and HWND or HICON by casting alone, so
 * ownership never changes hands.
 */
#pragma once
// The portable handle values and the window system's typed handles.

#include <windows.h>

#include <cstdint>

#include "ports/handles.h"

namespace kursomat::windows {

// A wider native handle would lose its high bits in the portable value and not come back the same.
static_assert(sizeof(HWND) <= sizeof(WindowHandle) && sizeof(HICON) <= sizeof(IconHandle));

inline HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}
inline WindowHandle ToWindowHandle(HWND window) {
    return WindowHandle{reinterpret_cast<std::uintptr_t>(window)};
}

inline IconHandle ToIconHandle(HICON icon) {
    return IconHandle{reinterpret_cast<std::uintptr_t>(icon)};
}
inline HICON ToHicon(IconHandle icon) {
    return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(icon));
}

}  // namespace kursomat::windows
