#include "windows/low_level_mouse_recorder.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ports/recorded_event_blocks.h"

namespace kursomat::windows {
namespace {

// Neither Alt+X, the program's brake, nor Esc, which the recorded windows may need.
constexpr UINT kStopKeyModifiers = MOD_CONTROL | MOD_ALT | MOD_NOREPEAT;
constexpr UINT kStopKey = 'S';
constexpr std::string_view kStopKeyName = "Ctrl+Alt+S";
constexpr int kStopHotKeyId = 1;
// Over an hour at 1000 Hz; some 100 MB of events at the most.
constexpr std::size_t kMostEvents = 4'000'000;
// Over a minute at 1000 Hz: the loop has that long to prepare the next block.
constexpr std::size_t kBlockEvents = 1 << 16;
// The callback's word to the loop, posted to this thread's queue.
constexpr UINT kPrepareBlock = WM_APP;
constexpr UINT kBoundReached = WM_APP + 1;

struct ActiveRecording {
    RecordedEventBlocks events{kMostEvents, kBlockEvents};
    std::int64_t start = 0;
    double countsPerSecond = 1;
    DWORD thread = 0;
    bool blockAsked = false;
    bool boundTold = false;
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

// Nothing here grows or copies the events: the system removes a hook that keeps the pointer
// waiting, and the desktop's pointer stands still while this runs.
LRESULT CALLBACK RecordMouseEvent(int code, WPARAM message, LPARAM details) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    if (code == HC_ACTION) {
        if (const std::optional<RecordedInput> input = InputOfMessage(message)) {
            // Injected events count too: the point is in physical pixels whatever the awareness.
            const POINT point = reinterpret_cast<const MSLLHOOKSTRUCT*>(details)->pt;
            ActiveRecording& active = *activeRecording;
            const RecordedEventBlocks::Added added = active.events.Add(
                {*input,
                 {point.x, point.y},
                 static_cast<double>(now.QuadPart - active.start) / active.countsPerSecond});
            if (added == RecordedEventBlocks::Added::Full && !active.boundTold) {
                active.boundTold = PostThreadMessageW(active.thread, kBoundReached, 0, 0) != 0;
            }
            if (active.events.WantsPreparing() && !active.blockAsked) {
                active.blockAsked = PostThreadMessageW(active.thread, kPrepareBlock, 0, 0) != 0;
            }
        }
    }
    return CallNextHookEx(nullptr, code, message, details);
}

std::vector<std::string> NotesOf(const ActiveRecording& active, bool boundReached) {
    std::vector<std::string> notes;
    if (boundReached) {
        notes.push_back("the recording reached its bound of " +
                        std::to_string(active.events.Bound()) +
                        " events and stopped there; the pack holds them");
    }
    if (active.events.Lost() > 0) {
        notes.push_back(std::to_string(active.events.Lost()) +
                        " events left out: the recorder had no room ready for them");
    }
    return notes;
}

}  // namespace

PointerRecording LowLevelMouseRecorder::RecordUntilStopKey(
    const std::function<void(std::string_view stopKey)>& recording) {
    MSG message{};
    // The queue that the hot key posts to exists before the key is registered.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    if (!RegisterHotKey(nullptr, kStopHotKeyId, kStopKeyModifiers, kStopKey)) {
        return {{},
                "the stop key " + std::string(kStopKeyName) +
                    " is taken by another program: close it and record again",
                {}};
    }
    // The first blocks are prepared here, before the hook.
    ActiveRecording active;
    active.thread = GetCurrentThreadId();
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&counter);
    active.countsPerSecond = static_cast<double>(counter.QuadPart);
    // Told before the hook goes in: a console that blocks the line must not stall the hook.
    recording(kStopKeyName);
    // The stamps are taken when the callback runs: let nothing on the machine delay it.
    const int priority = GetThreadPriority(GetCurrentThread());
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    QueryPerformanceCounter(&counter);
    active.start = counter.QuadPart;
    activeRecording = &active;
    const HHOOK hook =
        SetWindowsHookExW(WH_MOUSE_LL, &RecordMouseEvent, GetModuleHandleW(nullptr), 0);
    bool boundReached = false;
    if (hook != nullptr) {
        // The system calls the hook from inside GetMessageW.
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (message.message == WM_HOTKEY && message.wParam == kStopHotKeyId) break;
            if (message.hwnd == nullptr && message.message == kBoundReached) {
                boundReached = true;
                break;
            }
            if (message.hwnd == nullptr && message.message == kPrepareBlock) {
                active.events.PrepareAhead();
                active.blockAsked = false;
                continue;
            }
            DispatchMessageW(&message);
        }
        UnhookWindowsHookEx(hook);
    }
    UnregisterHotKey(nullptr, kStopHotKeyId);
    activeRecording = nullptr;
    // The events are gathered, and later turned into commands, at the thread's own priority.
    SetThreadPriority(GetCurrentThread(), priority);
    if (hook == nullptr) return {{}, "the system refused the mouse hook", {}};
    std::vector<std::string> notes = NotesOf(active, boundReached);
    return {active.events.TakeEvents(), {}, std::move(notes)};
}

}  // namespace kursomat::windows
