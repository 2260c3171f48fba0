#pragma once
// The test thread's message queue: the window tests leave it empty for the next test.

#include <windows.h>

#include <optional>

namespace kursomat::windows::test {

// Removes every pending message without dispatching it, a WM_QUIT included.
void DiscardPendingMessages();

// The WM_QUIT waiting in the queue, if any; it is taken out.
std::optional<WPARAM> TakeQuit();

// Dispatches one pending message; false when there was none.
bool DispatchOnce();

// Dispatches messages until `done` holds or about `seconds` have passed; true when it held.
template <class Condition>
bool DispatchUntil(Condition done, double seconds = 5.0) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
    while (!done()) {
        if (GetTickCount64() > end) return false;
        if (!DispatchOnce()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

}  // namespace kursomat::windows::test
