#pragma once

#include <windows.h>

#include "app/run_controller.h"
#include "windows/main_window_events.h"

namespace kursomat::windows {

// The main window's timers.
inline constexpr UINT_PTR kRepeatTimerId = 1;
inline constexpr UINT_PTR kCountdownTimerId = 2;
inline constexpr UINT_PTR kIconRetryTimerId = 3;
inline constexpr UINT_PTR kStatusRetryTimerId = 4;

// Hands the main window's events to RunController and its countdown, once RunController exists.
class ProgramEvents final : public MainWindowEvents {
public:
    void Attach(RunController* controller) { controller_ = controller; }

    void TrayNotification(std::uint32_t mouseMessage) override;
    void Timer(std::uintptr_t timerId) override;
    void StopRequested(std::uint64_t run) override;
    void TaskbarCreated() override;
    void CloseRequested() override;
    void SessionEnding() override;

private:
    RunController* controller_ = nullptr;
};

}  // namespace kursomat::windows
