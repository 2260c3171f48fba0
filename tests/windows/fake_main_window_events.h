#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "windows/main_window_events.h"

namespace kursomat::windows::test {

// Records what the main window hands on; a timer tick may also run a chosen action.
class FakeMainWindowEvents final : public MainWindowEvents {
public:
    void TrayNotification(std::uint32_t mouseMessage) override {
        trayNotifications.push_back(mouseMessage);
    }
    void Timer(std::uintptr_t timerId) override {
        timers.push_back(timerId);
        if (onTimer) onTimer();
    }
    void StopRequested(std::uint64_t run) override { stopRequests.push_back(run); }
    void TaskbarCreated() override { ++taskbarsCreated; }
    void CloseRequested() override { ++closeRequests; }
    void SessionEnding() override { ++sessionEndings; }

    std::vector<std::uint32_t> trayNotifications;
    std::vector<std::uintptr_t> timers;
    // The run number of each stop request, in the order they came.
    std::vector<std::uint64_t> stopRequests;
    int taskbarsCreated = 0;
    int closeRequests = 0;
    int sessionEndings = 0;
    std::function<void()> onTimer;
};

}  // namespace kursomat::windows::test
