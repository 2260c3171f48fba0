#pragma once
// A window of the driver that takes the keyboard focus and records the key messages that reach
// it, as the application in front would see them.

#include <windows.h>

#include <chrono>
#include <ostream>
#include <vector>

#include "event_recorder.h"
#include "message_loop_thread.h"
#include "screen_point.h"

namespace kursomat::e2e {

enum class KeyKind { Down, Up, Character };

// A key message, its WM_SYS form and its plain form alike: under Wine the Alt state that picks
// the form lags behind keys injected in quick succession, so either may come for Alt+X.
struct KeyMessage {
    KeyKind kind;
    WPARAM key;  // the virtual key, or the character

    friend bool operator==(const KeyMessage&, const KeyMessage&) = default;
    friend std::ostream& operator<<(std::ostream& out, const KeyMessage& key);
};

class FocusWindow {
public:
    // A small window at `place`, out of the way of the pointer paths under test.
    explicit FocusWindow(ScreenPoint place);
    ~FocusWindow();
    FocusWindow(const FocusWindow&) = delete;
    FocusWindow& operator=(const FocusWindow&) = delete;

    // Brings the window to the front with the focus; true once it is the foreground window.
    bool TakeFocus(std::chrono::milliseconds timeout) const;
    std::vector<KeyMessage> Keys() const { return keys_.Events(); }
    // The keys with the moment each reached the window.
    std::vector<Recorded<KeyMessage>> RecordedKeys() const { return keys_.RecordedEvents(); }
    // True once `key` has arrived, false after `timeout`.
    bool WaitForKey(KeyMessage key, std::chrono::milliseconds timeout) const {
        return keys_.WaitFor(key, timeout);
    }

    LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    EventRecorder<KeyMessage> keys_;
    HWND window_ = nullptr;
    MessageLoopThread thread_;
};

}  // namespace kursomat::e2e
