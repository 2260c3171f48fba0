#pragma once
// The run controller on fakes of its whole platform, with the doings of a user and of the writer
// of data.xml.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "app/run_controller.h"
#include "fake_countdown_window.h"
#include "fake_desktop.h"
#include "fake_files.h"
#include "fake_keyboard_hook.h"
#include "fake_main_window.h"
#include "fake_popup_menu.h"
#include "fake_timer.h"
#include "fake_tray_shell.h"
#include "journal.h"
#include "text/settings.h"
#include "text/user_texts.h"
#include "written_files.h"

namespace kursomat::test {

// INI.txt's settings the tests start up with: the repeat period, then the wait for a new pack.
inline constexpr std::string_view kOneSecondAndTen = "1\r\n10\r\n";
inline constexpr std::string_view kHalfSecondAndTen = "0.5\r\n10\r\n";

// How Alt+X reaches the stop hot key.
enum class AltXWay {
    Hook,
    // The system hot key alone: the hook saw nothing (an elevated window in front).
    HotKey,
    // Both for one stroke: the hook matched but answered too late for the system, which passed
    // the stroke on to the hot key.
    HookThenHotKey,
};

// What the controller keeps inside, for the checks that the journal cannot show.
class RunControllerTestPeer {
public:
    static bool Running(const RunController& c) { return c.isRunning_; }
    static const kursomat::Settings& AcceptedSettings(const RunController& c) {
        return c.settings_;
    }
    static const PackWatch& Watch(const RunController& c) { return c.watch_; }
    static bool TrayIconShown(const RunController& c) { return c.iconShown_; }
    static const MenuEntries& TrayMenu(const RunController& c) { return c.trayMenu_; }
    static const TrayIcon& Tray(const RunController& c) { return c.trayIcon_; }
    // The program's end as start-up and Close bring it about.
    static void Shutdown(RunController& c) { c.Shutdown(); }
};

// The tray menu as the user sees it, `first` the caption of its first item.
MenuEntries TrayMenuShowing(std::u16string_view first);

// The lines of status.txt, each ended by CR LF.
std::string Lines(std::initializer_list<std::string_view> lines);

class RunControllerHarness {
public:
    static constexpr IconHandle kStoppedIcon{0x100};
    static constexpr IconHandle kRunningIcon{0x101};

    RunControllerHarness();

    // Start-up with INI.txt holding `settings` and data.xml present; the journal is then cleared.
    void StartUpWith(std::string_view settings);
    void WritePack(std::string bytes) { files.Put(kPackFileName, std::move(bytes)); }
    // A left double-click on the tray icon.
    void DoubleClick();
    // A right click on the tray icon; the user picks `item` from the menu, or dismisses it.
    void RightClickAndChoose(std::optional<int> item);
    // Alt+X typed anywhere: the hook's callback or the hot key, then the stop requests they
    // posted, handled.
    void TypeAltX(AltXWay way = AltXWay::Hook);
    // "state running, caption Stop" and the like.
    std::string StateLine() const;
    // status.txt's bytes, "(missing)" or "(unreadable)".
    std::string StatusBytes() const;

    bool Running() const { return RunControllerTestPeer::Running(controller); }
    const kursomat::Settings& AcceptedSettings() const {
        return RunControllerTestPeer::AcceptedSettings(controller);
    }
    const PackWatch& Watch() const { return RunControllerTestPeer::Watch(controller); }
    bool TrayIconShown() const { return RunControllerTestPeer::TrayIconShown(controller); }
    const MenuEntries& TrayMenu() const { return RunControllerTestPeer::TrayMenu(controller); }
    const TrayIcon& Tray() const { return RunControllerTestPeer::Tray(controller); }

    Journal journal;
    FakeMainWindow window{journal};
    FakeSingleInstance singleInstance;
    FakeFiles files{journal};
    FakeMessageBoxes messageBoxes{journal};
    FakeClock clock;
    FakePump pump{clock};
    FakePointer pointer;
    FakeTimer repeatTimer{journal, "timer"};
    FakePopupMenu menuHost{journal};
    FakeTrayShell trayShell{journal};
    FakeCountdownWindow countdownWindow{journal};
    FakeTimer countdownTimer;
    FakeKeyboardHook keyboardHook{journal};
    FakeTimer iconRetryTimer;
    FakeTimer statusRetryTimer{journal, "status retry"};
    RunController controller;
};

// The ways a run ends, each as the user or the system brings it about; a data.xml that stops
// changing ends it after the 10 s wait that `StartUpWith("1\r\n10\r\n")` sets.
namespace run_ends {
void MenuStop(RunControllerHarness& h);
void DoubleClick(RunControllerHarness& h);
void AltX(RunControllerHarness& h);
void AltXThroughTheHotKey(RunControllerHarness& h);
void Timeout(RunControllerHarness& h);
// The screen locks before the first command of the next pack, which the desktop then refuses.
void RefusedCommand(RunControllerHarness& h);
void MenuClose(RunControllerHarness& h);
void SessionEnd(RunControllerHarness& h);
// Before the Start: the system will not arm the repeat timer, and the run ends inside its Start,
// after the first tick.
void RefuseTheRepeatTimer(RunControllerHarness& h);
}  // namespace run_ends

struct RunEndWay {
    const char* name;
    // Ends the run that is on; nothing when its Start has ended it.
    void (*end)(RunControllerHarness&);
    // What status.txt's `ended=` says of it.
    std::string_view ended;
    // What the system will refuse, set up before the Start.
    void (*beforeStart)(RunControllerHarness&) = nullptr;
};

// Starts, from the tray menu, a run that `way` is to end.
void StartARunToEnd(RunControllerHarness& h, const RunEndWay& way);

inline const RunEndWay kWaysARunEnds[] = {
    {"MenuStop", run_ends::MenuStop, "stop"},
    {"DoubleClick", run_ends::DoubleClick, "stop"},
    {"AltX", run_ends::AltX, "alt-x"},
    {"AltXThroughTheHotKey", run_ends::AltXThroughTheHotKey, "alt-x"},
    {"Timeout", run_ends::Timeout, "timeout"},
    {"RefusedCommand", run_ends::RefusedCommand, "refused"},
    {"RefusedTimer", [](RunControllerHarness&) {}, "error", run_ends::RefuseTheRepeatTimer},
    {"MenuClose", run_ends::MenuClose, "close"},
    {"SessionEnd", run_ends::SessionEnd, "close"},
};

}  // namespace kursomat::test
