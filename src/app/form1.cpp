#include "app/form1.h"

#include <optional>
#include <string>

#include "app/repeat_period.h"
#include "shell/tray_notification.h"

namespace kursomat {

Form1::Form1(const Form1Platform& platform)
    : platform_(platform),
      menuTray_{std::u16string(kCaptionStart), std::u16string(kCaptionSeparator),
                std::u16string(kCaptionClose)},
      cTray_(platform.trayShell, platform.codePage),
      form2_(platform.countdownWindow, platform.Timer1),
      keyHook_(platform.keyboardHook),
      buttons_(platform.pointer),
      waits_(platform.secondsClock, platform.pump) {}

void Form1::mnTray_Click(std::int16_t mnIndex) {
    if (unloaded_) return;
    if (mnIndex == kItemStartStop) {
        if (state_.isRunning) {
            Stop();
        } else {
            Start();
        }
    } else if (mnIndex == kItemClose) {
        Close();
    }
}

void Form1::Start() {
    ShowLook({kTipRunning, platform_.img1, kCaptionStop});
    state_.isRunning = true;
    const std::uint64_t run = ++currentRun_;
    keyHook_.InstallKeyHook(platform_.window.Handle());
    form2_.Show();
    // A Stop (or a Stop and a new Start) while the countdown or the first tick ran has already
    // settled the timer; a tick or an armed timer for a run that is over would only undo that.
    if (!RunIsOn(run)) return;
    watch_.RunStarts(platform_.secondsClock.Seconds());
    Tick();
    if (!RunIsOn(run)) return;
    platform_.TimerRepet.SetInterval(RepeatIntervalMilliseconds(state_.repeatSeconds));
}

void Form1::Stop() {
    ShowLook({kTipStopped, platform_.img0, kCaptionStart});
    state_.isRunning = false;
    watch_.RunStops();
    platform_.TimerRepet.SetInterval(0);
    form2_.Unload();
    keyHook_.RemoveKeyHook();
    // A drag may span packs within a run, never beyond it.
    buttons_.ReleaseHeld();
}

void Form1::Close() {
    if (state_.isRunning) Stop();
    Unload();
    platform_.pump.PumpMessages();
}

void Form1::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    platform_.iconRetryTimer.SetInterval(0);
    if (iconWanted_) cTray_.Delete();
    iconWanted_ = false;
    iconShown_ = false;
    keyHook_.MainWindowGone();
    platform_.window.Unload();
}

void Form1::ShowLook(const Look& look) {
    cTray_.ToolTipText = look.tip;
    cTray_.Icon = look.icon;
    ShowIcon();
    menuTray_[kItemStartStop] = look.caption;
}

void Form1::ShowIcon() {
    const bool added = cTray_.Add();
    const bool modified = cTray_.Modify();
    SetIconShown(added || modified);
}

void Form1::SetIconShown(bool shown) {
    iconShown_ = shown;
    // Without its icon the user could neither stop nor close the program: keep trying.
    platform_.iconRetryTimer.SetInterval(shown || !iconWanted_ ? 0 : kIconRetryMilliseconds);
}

// Only x carries the tray callback's mouse message; y is not looked at.
void Form1::Form_MouseMove(float x, float /*y*/) {
    if (unloaded_) return;
    switch (TrayActionFor(MouseCodeFromTwips(x, platform_.window.TwipsPerPixelX()))) {
        case TrayAction::Toggle:
            mnTray_Click(kItemStartStop);
            break;
        case TrayAction::OpenMenu:
            OpenTrayMenu();
            break;
        case TrayAction::None:
            break;
    }
}

void Form1::OpenTrayMenu() {
    const std::optional<int> chosen = cTray_.CallPopupMenu(
        platform_.menuHost, menuTray_, kMenuRightButton, std::nullopt, kItemStartStop);
    if (chosen && *chosen >= 0 && *chosen < static_cast<int>(menuTray_.size())) {
        mnTray_Click(static_cast<std::int16_t>(*chosen));
    }
}

void Form1::StopRequested() {
    if (!unloaded_ && state_.isRunning) Stop();
}

void Form1::TaskbarCreated() {
    if (iconWanted_) ShowIcon();
}

void Form1::RetryTrayIcon() {
    if (!iconWanted_ || iconShown_) {
        platform_.iconRetryTimer.SetInterval(0);
        return;
    }
    ShowIcon();
}

}  // namespace kursomat
