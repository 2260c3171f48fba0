#include "windows/hidden_main_window.h"

#include <cstdint>

#include "ports/session_end.h"
#include "windows/handle_cast.h"
#include "windows/window_proc_thunk.h"

namespace kursomat::windows {
namespace {

constexpr wchar_t kClassName[] = L"KursomatMainWindow";

static_assert(kEndSessionCloseApp == ENDSESSION_CLOSEAPP);
static_assert(kEndSessionLogOff == ENDSESSION_LOGOFF);

void RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &WindowProcThunk<HiddenMainWindow>;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly when a window before registered it
}

}  // namespace

HiddenMainWindow::HiddenMainWindow(HINSTANCE instance, MainWindowEvents& events)
    : events_(events), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
    RegisterMainWindowClass(instance);
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"Kursomat", WS_OVERLAPPED, 0, 0, 0, 0,
                              nullptr, nullptr, instance, this);
    // An elevated program's filter would keep Explorer's broadcast out, and the icon, with Stop
    // and Close, would not come back after a restart of Explorer. Refused, the icon still comes
    // back wherever the filter does not apply.
    if (window_ != nullptr && taskbarCreated_ != 0) {
        ChangeWindowMessageFilterEx(window_, taskbarCreated_, MSGFLT_ALLOW, nullptr);
    }
}

HiddenMainWindow::~HiddenMainWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
}

WindowHandle HiddenMainWindow::Handle() const {
    return ToWindowHandle(window_);
}

void HiddenMainWindow::Hide() {
    ShowWindow(window_, SW_HIDE);
}

void HiddenMainWindow::Destroy() {
    if (window_ != nullptr) DestroyWindow(window_);
}

LRESULT HiddenMainWindow::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kTrayCallbackMessage:
            // The shell puts the mouse message in the place of a mouse move's coordinates.
            events_.TrayNotification(static_cast<std::uint32_t>(LOWORD(lParam)));
            return 0;
        case WM_TIMER:
            events_.Timer(wParam);
            return 0;
        case kStopRequestMessage:
            events_.StopRequested(StopRequestRun(wParam, lParam));
            return 0;
        case WM_CLOSE:
            events_.CloseRequested();
            return 0;
        case WM_ENDSESSION:
            // Everything is done before the handler returns: the process may not outlive it.
            switch (SessionEndActionFor(wParam != FALSE, static_cast<std::uint32_t>(lParam))) {
                case SessionEndAction::EndSession:
                    events_.SessionEnding();
                    break;
                case SessionEndAction::Close:
                    events_.CloseRequested();
                    break;
                case SessionEndAction::None:
                    break;
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            window_ = nullptr;
            break;
        default:
            if (message == taskbarCreated_ && taskbarCreated_ != 0) {
                events_.TaskbarCreated();
                return 0;
            }
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace kursomat::windows
