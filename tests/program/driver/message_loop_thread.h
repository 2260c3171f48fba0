#pragma once
// A thread with a message loop. Hooks and windows made on it get their calls there, so they
// keep working while the test thread waits.

#include <windows.h>

#include <functional>
#include <thread>

namespace kursomat::e2e {

class MessageLoopThread {
public:
    // Runs `setUp` on the new thread and returns once it has run; `tearDown` runs on that thread
    // when the object goes.
    MessageLoopThread(std::function<void()> setUp, std::function<void()> tearDown);
    ~MessageLoopThread();
    MessageLoopThread(const MessageLoopThread&) = delete;
    MessageLoopThread& operator=(const MessageLoopThread&) = delete;

private:
    void Run(const std::function<void()>& setUp, HANDLE ready);

    std::function<void()> tearDown_;
    DWORD threadId_ = 0;
    std::thread thread_;
};

}  // namespace kursomat::e2e
