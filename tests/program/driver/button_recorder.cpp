/*
 * Turns the calls of a low-level mouse hook into a list of button events. The constructor hands
 * its set-up and tear-down to a message loop thread, which sets the hook and later removes it.
 * MouseProc runs on that same thread, finds the recorder's list through a thread-local pointer and
 * adds to it, while other threads read the list under its lock.
 */
#include "button_recorder.h"

#include <optional>

#include "injected_input_marker.h"

namespace kursomat::e2e {
namespace {

// The hook procedure has no context argument; it runs on the thread that set the hook.
thread_local EventRecorder<ButtonEvent>* recordOfThisThread = nullptr;

// Moves and wheel turns reach the hook too; they give no action and are not recorded.
std::optional<ButtonAction> ActionOf(WPARAM message) {
    switch (message) {
        case WM_LBUTTONDOWN:
            return ButtonAction::LeftDown;
        case WM_LBUTTONUP:
            return ButtonAction::LeftUp;
        case WM_RBUTTONDOWN:
            return ButtonAction::RightDown;
        case WM_RBUTTONUP:
            return ButtonAction::RightUp;
        default:
            return std::nullopt;
    }
}

LRESULT CALLBACK MouseProc(int code, WPARAM message, LPARAM lParam) {
    if (code == HC_ACTION && recordOfThisThread != nullptr) {
        const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        const std::optional<ButtonAction> action = ActionOf(message);
        if (action && event->dwExtraInfo != kDriverInputMarker) {
            recordOfThisThread->Record(ButtonEvent{*action, FromPoint(event->pt)});
        }
    }
    // Passed on in every case, so that recording never holds an event back from other hooks or its
    // window.
    return CallNextHookEx(nullptr, code, message, lParam);
}

const char* NameOf(ButtonAction action) {
    switch (action) {
        case ButtonAction::LeftDown:
            return "left down";
        case ButtonAction::LeftUp:
            return "left up";
        case ButtonAction::RightDown:
            return "right down";
        case ButtonAction::RightUp:
            return "right up";
    }
    return "?";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ButtonEvent& event) {
    return out << NameOf(event.action) << " at " << event.at;
}

std::vector<ButtonEvent> LeftClicksAt(std::initializer_list<ScreenPoint> places) {
    std::vector<ButtonEvent> events;
    for (const ScreenPoint& place : places) {
        events.push_back({ButtonAction::LeftDown, place});
        events.push_back({ButtonAction::LeftUp, place});
    }
    return events;
}

ButtonRecorder::ButtonRecorder()
    : thread_(
          [this] {
              // Set before the hook exists, and cleared only after it is removed, so no call meets
              // a pointer to a list that is gone.
              recordOfThisThread = &events_;
              hook_ = SetWindowsHookExW(WH_MOUSE_LL, &MouseProc, GetModuleHandleW(nullptr), 0);
          },
          [this] {
              UnhookWindowsHookEx(hook_);
              recordOfThisThread = nullptr;
          }) {}

// Members go in reverse order: `thread_` first, which unhooks and joins, so `events_` outlives the
// last hook call.
ButtonRecorder::~ButtonRecorder() = default;

}  // namespace kursomat::e2e
