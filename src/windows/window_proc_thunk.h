#pragma once
// One window procedure for each window class of ours: WM_NCCREATE stores the object that
// CreateWindowExW was given, and every later message goes to that object's WndProc.

#include <windows.h>

namespace kursomat::windows {

template <class Owner>
LRESULT CALLBACK WindowProcThunk(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (owner == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return owner->WndProc(window, message, wParam, lParam);
}

}  // namespace kursomat::windows
