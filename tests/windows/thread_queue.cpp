/*
 * Empties, searches or steps through the calling thread's own message queue with PeekMessageW, so
 * no call here waits for a message.
 */
#include "thread_queue.h"

namespace kursomat::windows::test {

void DiscardPendingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

std::optional<WPARAM> TakeQuit() {
    MSG message{};
    // The filter leaves other posted messages queued; after PostQuitMessage(7) the result is 7.
    if (!PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return std::nullopt;
    return message.wParam;
}

bool DispatchOnce() {
    MSG message{};
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

}  // namespace kursomat::windows::test
