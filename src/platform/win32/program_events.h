#pragma once

#include <windows.h>

#include "app/form1.h"
#include "platform/win32/main_window_events.h"

namespace kursomat::win32 {

// The main window's timers.
inline constexpr UINT_PTR kTimerRepetId = 1;
inline constexpr UINT_PTR kTimer1Id = 2;
inline constexpr UINT_PTR kIconRetryTimerId = 3;

// Hands the main window's events to Form1 and its countdown, once Form1 exists.
class ProgramEvents final : public MainWindowEvents {
public:
    void Attach(Form1* form1) { form1_ = form1; }

    void MouseMove(float x, float y) override;
    void Timer(std::uintptr_t timerId) override;
    void StopRequested() override;
    void TaskbarCreated() override;
    void CloseRequested() override;

private:
    Form1* form1_ = nullptr;
};

}  // namespace kursomat::win32
