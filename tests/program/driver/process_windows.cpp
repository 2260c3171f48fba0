/*
 * Finds a process's top-level windows and reads text from windows and controls. Every lookup takes
 * a fresh list from TopLevelWindowsOf and filters it by class and, if asked, visibility; the two
 * waits repeat that lookup until it gives the wanted answer or time runs out. Window handles and
 * titles are read directly, while control texts go through messages with a time limit.
 */
#include "process_windows.h"

#include "wait_until.h"

namespace kursomat::e2e {
namespace {

constexpr UINT kAnswerMs = 2000;

struct Search {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectIfOwned(HWND window, LPARAM lParam) {
    // EnumWindows passes a single LPARAM, so it carries the address of the caller's Search, which
    // outlives the synchronous enumeration.
    auto& search = *reinterpret_cast<Search*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId) search.found.push_back(window);
    // Returning FALSE would end the enumeration at this window.
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM lParam) {
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(window);
    return TRUE;
}

bool Matches(HWND window, std::wstring_view className, Shown shown) {
    return (shown == Shown::Any || IsWindowVisible(window)) && ClassOf(window) == className;
}

}  // namespace

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
    Search search{processId, {}};
    EnumWindows(&CollectIfOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindWindowOf(DWORD processId, std::wstring_view className, Shown shown) {
    for (HWND window : TopLevelWindowsOf(processId)) {
        if (Matches(window, className, shown)) return window;
    }
    return nullptr;
}

HWND WaitForWindowOf(DWORD processId, std::wstring_view className,
                     std::chrono::milliseconds timeout, Shown shown) {
    HWND found = nullptr;
    // Each poll overwrites `found`, so after a timeout it holds the null of the last failed
    // lookup.
    WaitUntil([&] { return (found = FindWindowOf(processId, className, shown)) != nullptr; },
              timeout);
    return found;
}

bool WaitForNoWindowOf(DWORD processId, std::wstring_view className,
                       std::chrono::milliseconds timeout) {
    return WaitUntil([&] { return FindWindowOf(processId, className, Shown::Visible) == nullptr; },
                     timeout);
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, static_cast<int>(std::size(name)));
    // A failed call returns 0 and gives an empty name, which equals no real class.
    return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::wstring TitleOf(HWND window) {
    // One character more for the terminator: a title of 5 characters needs a buffer of 6, and the
    // resize below cuts it back to 5.
    std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
    title.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return title;
}

std::wstring ControlText(HWND control) {
    // A program that hangs must not hang the test: such a control reads as empty.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs,
                             &length)) {
        return {};
    }
    // WM_GETTEXT counts the terminator in its buffer size, WM_GETTEXTLENGTH does not.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, text.size(),
                             reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, kAnswerMs,
                             &copied)) {
        return {};
    }
    // The text may have changed between the two messages, so the count actually copied decides the
    // length.
    text.resize(copied);
    return text;
}

std::vector<std::wstring> ChildTexts(HWND window) {
    std::vector<HWND> children;
    EnumChildWindows(window, &CollectChild, reinterpret_cast<LPARAM>(&children));
    std::vector<std::wstring> texts;
    for (HWND child : children) {
        // EnumChildWindows also visits grandchildren; the parent check leaves them out.
        if (GetParent(child) == window) texts.push_back(ControlText(child));
    }
    return texts;
}

}  // namespace kursomat::e2e
