/*
 * Forwards the main window's events to the attached RunController and drops them while none is
 * attached, as before start-up and after the message loop.
 */
#include "program/program_events.h"

namespace kursomat::windows {

void ProgramEvents::TrayNotification(std::uint32_t mouseMessage) {
    if (controller_ != nullptr) controller_->OnTrayNotification(mouseMessage);
}

void ProgramEvents::Timer(std::uintptr_t timerId) {
    if (controller_ == nullptr) return;
    // The four ids differ, so at most one test matches, and an unknown id does nothing.
    if (timerId == kRepeatTimerId) controller_->OnRepeatTimer();
    if (timerId == kCountdownTimerId) controller_->OnCountdownTimer();
    if (timerId == kIconRetryTimerId) controller_->RetryTrayIcon();
    if (timerId == kStatusRetryTimerId) controller_->RetryStatus();
}

void ProgramEvents::StopRequested(std::uint64_t run) {
    if (controller_ != nullptr) controller_->StopRequested(run);
}

void ProgramEvents::TaskbarCreated() {
    if (controller_ != nullptr) controller_->TaskbarCreated();
}

void ProgramEvents::CloseRequested() {
    // Closing the window takes the same path as the menu's Close item.
    if (controller_ != nullptr) controller_->OnMenuItem(MenuItem::Close);
}

void ProgramEvents::SessionEnding() {
    if (controller_ != nullptr) controller_->EndSession();
}

}  // namespace kursomat::windows
