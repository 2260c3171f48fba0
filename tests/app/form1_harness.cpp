/*
 * Builds a Form1 on fake platform parts and drives it as a user would. LoadWith comes first: it
 * lays down the input files, loads the form and empties the journal. The mouse helpers then go
 * through the form's own mouse handler, and StateLine reads back the result.
 */
#include "form1_harness.h"

#include <gtest/gtest.h>

namespace kursomat::testing {
namespace {

constexpr std::int32_t kDoubleClickMessage = 0x203;
constexpr std::int32_t kRightButtonUpMessage = 0x205;

// The tray callback as the toolkit reports it: the mouse message number in twips, y 0.
void TrayCallback(Form1Harness& harness, std::int32_t mouseMessage) {
    harness.form.Form_MouseMove(static_cast<float>(mouseMessage * harness.window.TwipsPerPixelX()),
                                0.0f);
}

// Icon and tip must agree: kImg0 with the running tip gives "mixed", so a half-done update shows.
std::string LookOf(const IconData& record) {
    if (record.hIcon == Form1Harness::kImg0 && record.szTip == TipField(kTipStopped)) {
        return "stopped";
    }
    if (record.hIcon == Form1Harness::kImg1 && record.szTip == TipField(kTipRunning)) {
        return "running";
    }
    return "mixed";
}

}  // namespace

// The id and lines go in unescaped, so a test can also build malformed XML.
std::string Pack(std::string_view id, std::initializer_list<std::string_view> lines) {
    std::string text = "<pack id=\"" + std::string(id) + "\">\r\n";
    for (const std::string_view line : lines) text += std::string(line) + "\r\n";
    return text + "</pack>\r\n";
}

// The form is the last member, so the fakes passed here are built before it and destroyed after
// it.
Form1Harness::Form1Harness()
    : form(Form1Platform{
          .window = window,
          .singleInstance = singleInstance,
          .files = files,
          .codePage = SingleByteCodePage::Windows1251(),
          .messageBoxes = messageBoxes,
          .pump = pump,
          .secondsClock = clock,
          .pointer = pointer,
          .TimerRepet = timerRepet,
          .menuHost = menuHost,
          .trayShell = trayShell,
          .countdownWindow = countdownWindow,
          .Timer1 = timer1,
          .keyboardHook = keyboardHook,
          .iconRetryTimer = iconRetryTimer,
          .img0 = kImg0,
          .img1 = kImg1,
      }) {
    // Both callbacks capture this, so the harness must stay at one address.
    trayShell.describeLook = [this] { return LookOf(form.cTray().Record()); };
    countdownWindow.timerTick = [this] { form.CountdownForm().Timer1_Timer(); };
}

void Form1Harness::LoadWith(std::string_view settings) {
    files.Put(kSettingsFileName, std::string(settings));
    // A pack written before the load is kept.
    if (!files.Has(kPackFileName)) WritePack(Pack("0"));
    // A failed assertion leaves only this function: the journal stays uncleared and the calling
    // test goes on.
    ASSERT_TRUE(form.Load());
    journal.clear();
}

void Form1Harness::DoubleClick() {
    TrayCallback(*this, kDoubleClickMessage);
}

void Form1Harness::RightClickAndChoose(std::optional<int> item) {
    menuHost.choice = item;
    TrayCallback(*this, kRightButtonUpMessage);
}

std::string Form1Harness::StateLine() const {
    const bool running = form.State().isRunning;
    const std::u16string& caption = form.menuTray().at(kItemStartStop);
    // Read apart from isRunning, so a mismatch such as "state running, caption Start" stays
    // visible.
    const std::string captionName = caption == kCaptionStop    ? "Stop"
                                    : caption == kCaptionStart ? "Start"
                                                               : "other";
    return std::string("state ") + (running ? "running" : "stopped") + ", caption " + captionName;
}

}  // namespace kursomat::testing
