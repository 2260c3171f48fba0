#include "windows/low_level_mouse_recorder.h"

#include <windows.h>

#include <cstdint>
#include <optional>

namespace kursomat::windows {
namespace {

// Neither Alt+X, the program's brake, nor Esc, which the recorded windows may need.
constexpr UINT kStopKeyModifiers = MOD_CONTROL | MOD_ALT | MOD_NOREPEAT;
constexpr UINT kStopKey = 'S';
constexpr std::string_view kStopKeyName = "Ctrl+Alt+S";
constexpr int kStopHotKeyId = 1;
// Room for a few minutes of events before the list has to grow inside a callback.
constexpr std::size_t kReservedEvents = 1 << 16;

struct ActiveRecording {
    std::vector<RecordedPointerEvent> events;
    std::int64_t start = 0;
    double countsPerSecond = 1;
};

// Set before the hook goes in and read only on this thread, inside GetMessageW.
ActiveRecording* activeRecording = nullptr;

std::optional<RecordedInput> InputOfMessage(WPARAM message) {
    switch (message) {
        case WM_MOUSEMOVE:
            return RecordedInput::Move;
        case WM_LBUTTONDOWN:
            return RecordedInput::LeftDown;
        case WM_LBUTTONUP:
            return RecordedInput::LeftUp;
        case WM_RBUTTONDOWN:
            return RecordedInput::RightDown;
        case WM_RBUTTONUP:
            return RecordedInput::RightUp;
        case WM_MBUTTONDOWN:
            return RecordedInput::MiddleDown;
        case WM_MBUTTONUP:
            return RecordedInput::MiddleUp;
        case WM_XBUTTONDOWN:
            return RecordedInput::SideDown;
        case WM_XBUTTONUP:
            return RecordedInput::SideUp;
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL:
            return RecordedInput::Wheel;
        default:
            return std::nullopt;
    }
}

LRESULT CALLBACK RecordMouseEvent(int code, WPARAM message, LPARAM details) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    if (code == HC_ACTION) {
        if (const std::optional<RecordedInput> input = InputOfMessage(message)) {
            // Injected events count too: the point is in physical pixels whatever the awareness.
            const POINT point = reinterpret_cast<const MSLLHOOKSTRUCT*>(details)->pt;
            activeRecording->events.push_back(
                {*input,
                 {point.x, point.y},
                 static_cast<double>(now.QuadPart - activeRecording->start) /
                     activeRecording->countsPerSecond});
        }
    }
    return CallNextHookEx(nullptr, code, message, details);
}

}  // namespace

PointerRecording LowLevelMouseRecorder::RecordUntilStopKey(
    const std::function<void(std::string_view stopKey)>& recording) {
    // The stamps are taken when the callback runs: let nothing on the machine delay it.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    MSG message{};
    // The queue that the hot key posts to exists before the key is registered.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    if (!RegisterHotKey(nullptr, kStopHotKeyId, kStopKeyModifiers, kStopKey)) {
        return {{},
                "the stop key " + std::string(kStopKeyName) +
                    " is taken by another program: close it and record again"};
    }
    ActiveRecording active;
    active.events.reserve(kReservedEvents);
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&counter);
    active.countsPerSecond = static_cast<double>(counter.QuadPart);
    QueryPerformanceCounter(&counter);
    active.start = counter.QuadPart;
    activeRecording = &active;
    const HHOOK hook =
        SetWindowsHookExW(WH_MOUSE_LL, &RecordMouseEvent, GetModuleHandleW(nullptr), 0);
    if (hook == nullptr) {
        activeRecording = nullptr;
        UnregisterHotKey(nullptr, kStopHotKeyId);
        return {{}, "the system refused the mouse hook"};
    }
    recording(kStopKeyName);
    // The system calls the hook from inside GetMessageW.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_HOTKEY && message.wParam == kStopHotKeyId) break;
        DispatchMessageW(&message);
    }
    UnhookWindowsHookEx(hook);
    UnregisterHotKey(nullptr, kStopHotKeyId);
    activeRecording = nullptr;
    return {std::move(active.events), {}};
}

}  // namespace kursomat::windows
