/*
 * Forwards the main window's events to the attached form, dropping them while there is none, and
 * tells its three timers apart by id.
 */
#include "platform/win32/program_events.h"

namespace kursomat::win32 {

void ProgramEvents::MouseMove(float x, float y) {
    if (form1_ != nullptr) form1_->Form_MouseMove(x, y);
}

void ProgramEvents::Timer(std::uintptr_t timerId) {
    if (form1_ == nullptr) return;
    if (timerId == kTimerRepetId) form1_->TimerRepet_Timer();
    if (timerId == kTimer1Id) form1_->CountdownForm().Timer1_Timer();
    if (timerId == kIconRetryTimerId) form1_->RetryTrayIcon();
}

void ProgramEvents::StopRequested() {
    if (form1_ != nullptr) form1_->StopRequested();
}

void ProgramEvents::TaskbarCreated() {
    if (form1_ != nullptr) form1_->TaskbarCreated();
}

void ProgramEvents::CloseRequested() {
    // Closing the window takes the same path as the tray menu's close item.
    if (form1_ != nullptr) form1_->mnTray_Click(kItemClose);
}

}  // namespace kursomat::win32
