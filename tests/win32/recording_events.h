#pragma once

#include <functional>
#include <vector>

#include "platform/win32/main_window_events.h"

namespace kursomat::win32::test {

// Records what the main window hands on; a timer tick may also run a chosen action.
class RecordingEvents final : public MainWindowEvents {
public:
    void TrayNotification(std::uint32_t mouseMessage) override {
        trayNotifications.push_back(mouseMessage);
    }
    void Timer(std::uintptr_t timerId) override {
        timers.push_back(timerId);
        if (onTimer) onTimer();
    }
    void StopRequested() override { ++stopRequests; }
    void TaskbarCreated() override { ++taskbarsCreated; }
    void CloseRequested() override { ++closeRequests; }

    std::vector<std::uint32_t> trayNotifications;
    std::vector<std::uintptr_t> timers;
    int stopRequests = 0;
    int taskbarsCreated = 0;
    int closeRequests = 0;
    std::function<void()> onTimer;
};

}  // namespace kursomat::win32::test
