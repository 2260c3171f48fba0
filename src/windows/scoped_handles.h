/*
 * Gives each kind of Win32 handle a unique_ptr whose deleter calls the matching release function.
 * Null is the empty state, for which unique_ptr never runs the deleter. Kernel and
 * change-notification handles are both plain HANDLE values, so the compiler cannot catch a raw one
 * put into the wrong owner.
 */
#pragma once
// Owners of the few system objects the program creates; each is released exactly once.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace kursomat::windows {

struct KernelHandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueKernelHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, KernelHandleCloser>;

// CreateFileW reports failure as INVALID_HANDLE_VALUE, the others as null.
inline UniqueKernelHandle OwnFileHandle(HANDLE handle) {
    // INVALID_HANDLE_VALUE is not null: kept as it is, it would pass for an open file and reach
    // CloseHandle.
    return UniqueKernelHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

struct DesktopCloser {
    void operator()(HDESK desktop) const { CloseDesktop(desktop); }
};
using UniqueDesktop = std::unique_ptr<std::remove_pointer_t<HDESK>, DesktopCloser>;

struct ChangeNotificationCloser {
    void operator()(HANDLE handle) const { FindCloseChangeNotification(handle); }
};
using UniqueNotificationHandle =
    std::unique_ptr<std::remove_pointer_t<HANDLE>, ChangeNotificationCloser>;

struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

struct IconDestroyer {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

}  // namespace kursomat::windows
