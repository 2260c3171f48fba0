#include "run_controller_harness.h"

#include <gtest/gtest.h>

#include "shell/tray_notification.h"

namespace kursomat::test {
namespace {

// Ten seconds of the countdown: it ends itself after five.
constexpr int kCountdownSecondsAtMost = 10;

// Picture and tip must agree: the running picture with the stopped tip gives "mixed", so a
// half-made switch matches neither state.
std::string AppearanceOf(const IconRecord& record) {
    if (record.picture == RunControllerHarness::kStoppedIcon &&
        record.tip == TipField(texts::kTipStopped)) {
        return "stopped";
    }
    if (record.picture == RunControllerHarness::kRunningIcon &&
        record.tip == TipField(texts::kTipRunning)) {
        return "running";
    }
    return "mixed";
}

}  // namespace

MenuEntries TrayMenuShowing(std::u16string_view first) {
    return {MenuEntry::Choice(first), MenuEntry::Separator(), MenuEntry::Choice(u"Закрыть")};
}

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) text.append(line).append("\r\n");
    return text;
}

// The controller is the last member, so the fakes it is given are built before it and destroyed
// after it.
RunControllerHarness::RunControllerHarness()
    : controller(RunControllerPlatform{
          .window = window,
          .singleInstance = singleInstance,
          .files = files,
          .codePage = SingleByteCodePage::Windows1251(),
          .messageBoxes = messageBoxes,
          .pump = pump,
          .secondsClock = clock,
          .pointer = pointer,
          .repeatTimer = repeatTimer,
          .menuHost = menuHost,
          .trayShell = trayShell,
          .countdownWindow = countdownWindow,
          .countdownTimer = countdownTimer,
          .keyboardHook = keyboardHook,
          .iconRetryTimer = iconRetryTimer,
          .stoppedIcon = kStoppedIcon,
          .runningIcon = kRunningIcon,
          .statusRetryTimer = statusRetryTimer,
      }) {
    trayShell.describeAppearance = AppearanceOf;
    countdownWindow.maxSeconds = kCountdownSecondsAtMost;
    // Each fake second stands for one countdown timer tick. By the tenth the controller must have
    // closed the window, or the test fails. The lambda holds `this`, so the harness must stay
    // where it was built.
    countdownWindow.onSecond = [this](int second) {
        controller.OnCountdownTimer();
        if (second == kCountdownSecondsAtMost) {
            EXPECT_FALSE(countdownWindow.exists) << "the countdown never closed";
        }
    };
}

void RunControllerHarness::StartUpWith(std::string_view settings) {
    files.Put(kSettingsFileName, std::string(settings));
    // A pack the test wrote earlier is kept; otherwise id 0 stands in, which a Start does not
    // play.
    if (!files.Has(kPackFileName)) WritePack(Pack(0));
    // A failed assertion returns from this function only; the calling test goes on.
    ASSERT_TRUE(controller.StartUp());
    journal.clear();
}

void RunControllerHarness::DoubleClick() {
    controller.OnTrayNotification(kLeftButtonDoubleClick);
}

void RunControllerHarness::RightClickAndChoose(std::optional<int> item) {
    menuHost.choice = item;
    controller.OnTrayNotification(kRightButtonUp);
}

void RunControllerHarness::TypeAltX(AltXWay way) {
    const std::size_t handled = keyboardHook.stopRequests.size();
    switch (way) {
        case AltXWay::Hook:
            keyboardHook.PressAltX();
            break;
        case AltXWay::HotKey:
            keyboardHook.PressAltXThroughHotKey();
            break;
        case AltXWay::HookThenHotKey:
            keyboardHook.PressAltX();
            keyboardHook.DeliverQueuedHotKey();
            break;
    }
    // Only requests added by this stroke are delivered: with two there before, copying begins at
    // index 2. The loop runs over a copy, so handling a request cannot disturb it.
    const std::vector<std::uint64_t> posted(
        keyboardHook.stopRequests.begin() + std::ptrdiff_t(handled),
        keyboardHook.stopRequests.end());
    for (const std::uint64_t run : posted) controller.StopRequested(run);
}

// The flag and the caption are read separately, so a disagreement shows, as in "state running,
// caption Start".
std::string RunControllerHarness::StateLine() const {
    const bool running = Running();
    const std::u16string& caption = TrayMenu().at(IndexOf(MenuItem::StartStop)).caption;
    const std::string captionName = caption == texts::kMenuStop    ? "Stop"
                                    : caption == texts::kMenuStart ? "Start"
                                                                   : "other";
    std::string line = running ? "state running" : "state stopped";
    line += ", caption ";
    line += captionName;
    return line;
}

// An entry without a value reads as "(unreadable)", while an empty file gives an empty string.
std::string RunControllerHarness::StatusBytes() const {
    const auto found = files.files.find(files.folder / std::filesystem::path(kStatusFileName));
    return found == files.files.end() ? "(missing)" : found->second.value_or("(unreadable)");
}

namespace run_ends {

void MenuStop(RunControllerHarness& h) {
    h.RightClickAndChoose(static_cast<int>(IndexOf(MenuItem::StartStop)));
}

void DoubleClick(RunControllerHarness& h) {
    h.DoubleClick();
}

void AltX(RunControllerHarness& h) {
    h.TypeAltX();
}

void AltXThroughTheHotKey(RunControllerHarness& h) {
    h.TypeAltX(AltXWay::HotKey);
}

void Timeout(RunControllerHarness& h) {
    // The wait must be exceeded, not just reached: 10 s after the last new pack the run goes on,
    // 11 s ends it. The run must already have seen a pack.
    h.clock.now += 11;
    h.controller.OnRepeatTimer();
}

void RefusedCommand(RunControllerHarness& h) {
    h.pointer.desktopLostAtCheck = h.pointer.desktopChecks + 1;
    h.WritePack(Pack(h.Watch().LastPackId() + 1, {Move(5, 5, 0)}));
    h.controller.OnRepeatTimer();
}

void MenuClose(RunControllerHarness& h) {
    h.RightClickAndChoose(static_cast<int>(IndexOf(MenuItem::Close)));
}

void SessionEnd(RunControllerHarness& h) {
    h.controller.EndSession();
}

void RefuseTheRepeatTimer(RunControllerHarness& h) {
    h.repeatTimer.refuseArming = true;
}

}  // namespace run_ends

void StartARunToEnd(RunControllerHarness& h, const RunEndWay& way) {
    if (way.beforeStart) way.beforeStart(h);
    h.controller.OnMenuItem(MenuItem::StartStop);
}

}  // namespace kursomat::test
