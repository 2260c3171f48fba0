/*
 * Creates a small pop-up window on a message loop thread and records the key messages sent to it.
 * The thread's loop dispatches each message through the thunk to WndProc, which stores it in
 * `keys_`, where the test thread reads it or waits for it. TakeFocus has to succeed before typed
 * keys can be expected here.
 */
#include "focus_window.h"

#include <optional>

#include "wait_until.h"
#include "windows/window_proc_thunk.h"

namespace kursomat::e2e {
namespace {

constexpr wchar_t kClassName[] = L"KursomatDriverFocusWindow";
constexpr int kSide = 120;

std::optional<KeyKind> KindOf(UINT message) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return KeyKind::Down;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            return KeyKind::Up;
        // Character messages come from TranslateMessage in the thread's loop, so one typed X gives
        // a Down, a Character and an Up.
        case WM_CHAR:
        case WM_SYSCHAR:
            return KeyKind::Character;
        default:
            return std::nullopt;
    }
}

const char* NameOf(KeyKind kind) {
    switch (kind) {
        case KeyKind::Down:
            return "down";
        case KeyKind::Up:
            return "up";
        case KeyKind::Character:
            return "character";
    }
    return "?";
}

HWND CreateFocusWindow(FocusWindow* owner, ScreenPoint place) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &windows::WindowProcThunk<FocusWindow>;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly when an earlier window registered it
    // `owner` travels as the creation parameter, which WM_NCCREATE and WM_CREATE carry to the
    // window procedure.
    return CreateWindowExW(0, kClassName, L"focus", WS_POPUP | WS_VISIBLE, place.x, place.y, kSide,
                           kSide, nullptr, nullptr, GetModuleHandleW(nullptr), owner);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const KeyMessage& key) {
    return out << NameOf(key.kind) << " 0x" << std::hex << key.key << std::dec;
}

// Both steps run on the loop's thread: a window gets its messages on the thread that created it,
// and only that thread may destroy it.
FocusWindow::FocusWindow(ScreenPoint place)
    : thread_([this, place] { window_ = CreateFocusWindow(this, place); },
              [this] { DestroyWindow(window_); }) {}

FocusWindow::~FocusWindow() = default;

bool FocusWindow::TakeFocus(std::chrono::milliseconds timeout) const {
    // Asked again while another window still comes to the front.
    return WaitUntil(
        [&] {
            // Success is read from the system, not from the result of SetForegroundWindow, so true
            // means the window was seen in front.
            if (GetForegroundWindow() == window_) return true;
            SetForegroundWindow(window_);
            return false;
        },
        timeout);
}

LRESULT FocusWindow::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<KeyKind> kind = KindOf(message)) {
        keys_.Record(KeyMessage{*kind, wParam});
        // Not handed on: Alt alone would enter the window's menu mode.
        return 0;
    }
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) SetFocus(window);
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace kursomat::e2e
