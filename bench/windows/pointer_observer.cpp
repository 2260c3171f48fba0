/*
 * Records mouse moves on a thread of its own. The constructor starts that thread and blocks until
 * it has shown its window and sent back its id. Finish posts WM_QUIT to that id, joins the thread
 * and hands over the moves. The join comes before the list is read, so the list needs no lock.
 */
#include "pointer_observer.h"

#include <windows.h>

#include "windows/performance_clock.h"
#include "windows/window_proc_thunk.h"

namespace kursomat::bench {
namespace {

constexpr wchar_t kClassName[] = L"KursomatPointerObserver";

class ObserverWindow {
public:
    LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_MOUSEMOVE) return DefWindowProcW(window, message, wParam, lParam);
        // Client and screen coordinates agree: the window begins at the screen's origin.
        moves.push_back({clock.Seconds(), static_cast<std::int16_t>(LOWORD(lParam)),
                         static_cast<std::int16_t>(HIWORD(lParam))});
        return 0;
    }

    windows::PerformanceClock clock;
    std::vector<PointerMove> moves;
};

}  // namespace

PointerObserver::PointerObserver() {
    std::promise<std::uint32_t> shown;
    std::future<std::uint32_t> threadId = shown.get_future();
    thread_ = std::thread([this, &shown] { Watch(shown); });
    threadId_ = threadId.get();
}

PointerObserver::~PointerObserver() {
    // Finish leaves the thread unjoinable, so a caller who already finished does not get a second
    // quit and join here.
    if (thread_.joinable()) Finish();
}

std::vector<PointerMove> PointerObserver::Finish() {
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    return std::move(moves_);
}

void PointerObserver::Watch(std::promise<std::uint32_t>& shown) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windows::WindowProcThunk<ObserverWindow>;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
    ObserverWindow observer;
    const HWND window =
        CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kClassName, L"",
                        WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                        GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, &observer);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // Sent only now because creating the window has given this thread its message queue; a WM_QUIT
    // posted before that could be lost.
    shown.set_value(GetCurrentThreadId());
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    // Only the thread that created a window can destroy it, and the class cannot be unregistered
    // while its window exists.
    DestroyWindow(window);
    UnregisterClassW(kClassName, instance);
    moves_ = std::move(observer.moves);
}

}  // namespace kursomat::bench
