/*
 * Runs a caller's set-up, a message loop and the tear-down in turn on one thread.
 */
#include "message_loop_thread.h"

#include "windows/scoped_handles.h"

namespace kursomat::e2e {

MessageLoopThread::MessageLoopThread(std::function<void()> setUp, std::function<void()> tearDown)
    : tearDown_(std::move(tearDown)) {
    const windows::UniqueKernelHandle ready(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    thread_ =
        std::thread([this, setUp = std::move(setUp), event = ready.get()] { Run(setUp, event); });
    // Holds the constructor until set-up is done, so its results can be used at once, and keeps
    // the event open until it is signalled.
    WaitForSingleObject(ready.get(), INFINITE);
}

MessageLoopThread::~MessageLoopThread() {
    // WM_QUIT makes GetMessageW return 0, which ends the loop and leads to the tear-down before
    // the join returns.
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
}

void MessageLoopThread::Run(const std::function<void()>& setUp, HANDLE ready) {
    MSG message{};
    // The queue exists before anyone may post to it.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    threadId_ = GetCurrentThreadId();
    setUp();
    SetEvent(ready);
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    tearDown_();
}

}  // namespace kursomat::e2e
