#include "app/run_controller.h"

#include <optional>
#include <string>

#include "run/repeat_period.h"
#include "shell/tray_notification.h"
#include "text/user_texts.h"

namespace kursomat {

RunController::RunController(const RunControllerPlatform& platform)
    : platform_(platform),
      watch_(platform.codePage),
      trayMenu_{MenuEntry::Choice(texts::kMenuStart), MenuEntry::Separator(),
                MenuEntry::Choice(texts::kMenuClose)},
      trayIcon_(platform.trayShell),
      countdown_(platform.countdownWindow, platform.countdownTimer),
      hotKey_(platform.keyboardHook),
      buttons_(platform.pointer),
      waits_(platform.secondsClock, platform.pump),
      status_(platform.files,
              platform.files.ProgramFolder() / std::filesystem::path(kStatusFileName),
              [this](bool wanted) {
                  platform_.statusRetryTimer.SetInterval(wanted ? kStatusRetryMilliseconds : 0);
              }) {}

void RunController::OnMenuItem(MenuItem item) {
    if (shutDown_) return;
    switch (item) {
        case MenuItem::StartStop:
            if (isRunning_) {
                Stop();
            } else {
                Start();
            }
            break;
        case MenuItem::Close:
            Close();
            break;
        case MenuItem::Separator:
            break;
    }
}

void RunController::Start() {
    // A release the system refused when the last run ended is still owed.
    buttons_.ReleaseHeld();
    const std::uint64_t run = ++currentRun_;
    // No run without its emergency brake.
    if (!hotKey_.Install(run)) {
        ShowError(texts::kHotKeyRefused);
        return;
    }
    // The five seconds are the user's warning: no run without them, and nothing of a run shown
    // or written before the window stands.
    if (!countdown_.Open()) {
        hotKey_.Remove();
        ShowError(texts::kCountdownRefused);
        return;
    }
    ShowAppearance({texts::kTipRunning, platform_.runningIcon, texts::kMenuStop});
    isRunning_ = true;
    status_.RunStarts();
    if (!countdown_.Run()) {
        StopForRefusedTimer();
        return;
    }
    // A Stop (or a Stop and a new Start) while the countdown or the first tick ran has already
    // settled the timer; a tick or an armed timer for a run that is over would only undo that.
    if (!RunIsOn(run)) return;
    watch_.RunStarts(platform_.secondsClock.Seconds());
    Tick();
    if (!RunIsOn(run)) return;
    if (!platform_.repeatTimer.SetInterval(RepeatIntervalMilliseconds(settings_.repeatSeconds))) {
        StopForRefusedTimer();
    }
}

void RunController::Stop(RunEnd cause, TrayIconAtExit icon) {
    // A drag may span packs within a run, never beyond it; the button comes up first, as a call
    // to the shell may wait long on a busy or ending Explorer.
    buttons_.ReleaseHeld();
    const TrayAppearance stopped{texts::kTipStopped, platform_.stoppedIcon, texts::kMenuStart};
    // At the session's end the shell is going too: the status is written before any call to it,
    // and the tray is not told at all.
    if (icon == TrayIconAtExit::Delete) {
        ShowAppearance(stopped);
    } else {
        SetAppearance(stopped);
    }
    isRunning_ = false;
    watch_.RunStops();
    platform_.repeatTimer.SetInterval(0);
    countdown_.Close();
    hotKey_.Remove();
    status_.RunEnds(cause);
}

void RunController::StopForRefusedTimer() {
    Stop(RunEnd::Error);
    ShowError(texts::kTimerRefused);
}

void RunController::Close(TrayIconAtExit icon) {
    if (isRunning_) {
        Stop(RunEnd::Close, icon);
    } else {
        // A release the system refused when the last run ended is still owed.
        buttons_.ReleaseHeld();
    }
    Shutdown(icon);
    WriteStatusBeforeExit();
    platform_.pump.PumpMessages();
}

void RunController::EndSession() {
    if (!shutDown_) Close(TrayIconAtExit::LeftToTheShell);
}

void RunController::Shutdown(TrayIconAtExit icon) {
    if (shutDown_) return;
    shutDown_ = true;
    platform_.iconRetryTimer.SetInterval(0);
    if (iconWanted_ && icon == TrayIconAtExit::Delete) trayIcon_.Delete();
    iconWanted_ = false;
    iconShown_ = false;
    hotKey_.Remove();
    platform_.window.Destroy();
}

void RunController::ShowError(std::u16string_view text) {
    platform_.messageBoxes.ShowError(texts::kTitle, text);
}

void RunController::ShowAppearance(const TrayAppearance& appearance) {
    SetAppearance(appearance);
    ShowIcon();
}

void RunController::SetAppearance(const TrayAppearance& appearance) {
    trayIcon_.tip = appearance.tip;
    trayIcon_.picture = appearance.icon;
    trayMenu_[IndexOf(MenuItem::StartStop)].caption = appearance.caption;
}

void RunController::ShowIcon() {
    const bool added = trayIcon_.Add();
    const bool modified = trayIcon_.Modify();
    SetIconShown(added || modified);
}

void RunController::SetIconShown(bool shown) {
    iconShown_ = shown;
    // Without its icon the user could neither stop nor close the program: keep trying.
    platform_.iconRetryTimer.SetInterval(shown || !iconWanted_ ? 0 : kIconRetryMilliseconds);
}

void RunController::OnTrayNotification(std::uint32_t mouseMessage) {
    if (shutDown_) return;
    switch (TrayActionFor(mouseMessage)) {
        case TrayAction::StartOrStop:
            OnMenuItem(MenuItem::StartStop);
            break;
        case TrayAction::OpenMenu:
            OpenTrayMenu();
            break;
        case TrayAction::None:
            break;
    }
}

void RunController::OpenTrayMenu() {
    const std::u16string captionShown = trayMenu_[IndexOf(MenuItem::StartStop)].caption;
    const std::optional<int> chosen =
        trayIcon_.ShowMenu(platform_.menuHost, trayMenu_, kMenuRightButton,
                           static_cast<int>(IndexOf(MenuItem::StartStop)));
    if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(trayMenu_.size())) return;
    const auto item = static_cast<MenuItem>(*chosen);
    if (item == MenuItem::StartStop) {
        ChooseStartStop(captionShown);
    } else {
        OnMenuItem(item);
    }
}

void RunController::ChooseStartStop(std::u16string_view captionShown) {
    // The run may have ended, or begun, while the menu was open.
    if (isRunning_ == (captionShown == texts::kMenuStop)) OnMenuItem(MenuItem::StartStop);
}

void RunController::StopRequested(std::uint64_t run) {
    if (!shutDown_ && isRunning_ && run == currentRun_) Stop(RunEnd::AltX);
}

void RunController::TaskbarCreated() {
    if (iconWanted_) ShowIcon();
}

void RunController::RetryTrayIcon() {
    if (!iconWanted_ || iconShown_) {
        platform_.iconRetryTimer.SetInterval(0);
        return;
    }
    ShowIcon();
}

}  // namespace kursomat
