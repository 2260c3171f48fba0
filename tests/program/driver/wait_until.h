#pragma once
// Polling with a deadline: the end-to-end tests wait for what they can observe, never for a
// fixed time when a condition can be polled.

#include <windows.h>

#include <chrono>

namespace kursomat::e2e {

using std::chrono::milliseconds;

inline constexpr milliseconds kPollInterval{5};

// Tests `condition` until it holds or `timeout` has passed; true when it held.
template <class Condition>
bool WaitUntil(Condition condition, milliseconds timeout) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeout.count());
    for (;;) {
        if (condition()) return true;
        if (GetTickCount64() > end) return false;
        Sleep(static_cast<DWORD>(kPollInterval.count()));
    }
}

// Lets `duration` pass: only for the checks that something does NOT happen, where there is no
// condition to poll for.
inline void LetTimePass(milliseconds duration) {
    Sleep(static_cast<DWORD>(duration.count()));
}

}  // namespace kursomat::e2e
