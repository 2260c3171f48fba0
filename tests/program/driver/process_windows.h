#pragma once
// The top-level windows of a process, hidden ones included, and the texts of windows and
// controls read from outside.

#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kursomat::e2e {

// The window classes the system gives its own windows.
inline constexpr std::wstring_view kDialogClass = L"#32770";
inline constexpr std::wstring_view kPopupMenuClass = L"#32768";

std::vector<HWND> TopLevelWindowsOf(DWORD processId);
enum class Shown { Any, Visible };

// The first top-level window of the process with this class, or null.
HWND FindWindowOf(DWORD processId, std::wstring_view className, Shown shown = Shown::Visible);
// Null when no such window appeared before `timeout`.
HWND WaitForWindowOf(DWORD processId, std::wstring_view className,
                     std::chrono::milliseconds timeout, Shown shown = Shown::Visible);
// True once no visible window of this class is left, false after `timeout`.
bool WaitForNoWindowOf(DWORD processId, std::wstring_view className,
                       std::chrono::milliseconds timeout);

std::wstring ClassOf(HWND window);
// The title of a top-level window.
std::wstring TitleOf(HWND window);
// The text of a control; WM_GETTEXT, since GetWindowText does not read controls of another
// process.
std::wstring ControlText(HWND control);
// The texts of the direct children, in their order.
std::vector<std::wstring> ChildTexts(HWND window);

}  // namespace kursomat::e2e
