#pragma once
// The hidden main window's logic: start-up, the tray menu's commands, the repeat tick and every
// change of the run state.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "pack/command_list.h"
#include "playback/held_button.h"
#include "playback/playback.h"
#include "playback/pumping_wait.h"
#include "ports/clock.h"
#include "ports/file_system.h"
#include "ports/main_window.h"
#include "ports/message_box.h"
#include "ports/message_pump.h"
#include "ports/periodic_timer.h"
#include "ports/pointer.h"
#include "ports/popup_menu.h"
#include "ports/single_instance.h"
#include "run/pack_watch.h"
#include "run/run_status.h"
#include "shell/countdown.h"
#include "shell/stop_hot_key.h"
#include "shell/tray_icon.h"
#include "text/code_page.h"
#include "text/settings.h"

namespace kursomat {

namespace test {
// The tests' view of the controller's inner state.
class RunControllerTestPeer;
}  // namespace test

// How often the tray icon is tried again while the shell does not take it.
inline constexpr std::uint32_t kIconRetryMilliseconds = 3000;
// How often a refused write of the status file is tried again while no run is on.
inline constexpr std::uint32_t kStatusRetryMilliseconds = 200;

// The tray menu's items, in their order in the menu.
enum class MenuItem { StartStop = 0, Separator = 1, Close = 2 };

inline constexpr std::size_t IndexOf(MenuItem item) {
    return static_cast<std::size_t>(item);
}

// Everything of the platform that RunController reaches; the composition root owns the parts.
struct RunControllerPlatform {
    MainWindow& window;
    SingleInstance& singleInstance;
    FileSystem& files;
    const SingleByteCodePage& codePage;
    MessageBoxes& messageBoxes;
    MessagePump& pump;
    // Monotonic: the playback's waits and the wait for a new pack count on it.
    SecondsClock& secondsClock;
    Pointer& pointer;
    PeriodicTimer& repeatTimer;
    PopupMenuHost& menuHost;
    TrayShell& trayShell;
    CountdownWindow& countdownWindow;
    PeriodicTimer& countdownTimer;
    KeyboardHookSystem& keyboardHook;
    // Adds the tray icon again while the shell has not taken it.
    PeriodicTimer& iconRetryTimer;
    IconHandle stoppedIcon;
    IconHandle runningIcon;
    // Writes the status file again after a refused write while no run ticks.
    PeriodicTimer& statusRetryTimer;
};

class RunController {
public:
    explicit RunController(const RunControllerPlatform& platform);

    // Start-up: single instance, the folder's check, the icon's first add; false when the program
    // is to end (the main window was destroyed).
    bool StartUp();
    // Nothing once the controller has shut down.
    void OnMenuItem(MenuItem item);
    void OnRepeatTimer();
    void OnCountdownTimer() { countdown_.OnTimer(); }
    // `mouseMessage`: what the user did on the tray icon, as the shell reports it.
    void OnTrayNotification(std::uint32_t mouseMessage);
    // Alt+X, posted by the hot key's callback for run `run`: a stop, never a toggle, and never of
    // a later run.
    void StopRequested(std::uint64_t run);
    // The taskbar was re-created: the icon is shown again.
    void TaskbarCreated();
    // The icon retry timer's expiry: another try at showing the icon the shell has not taken.
    void RetryTrayIcon();
    // The status retry timer's expiry.
    void RetryStatus();
    // The user logs off or the system shuts down: Close, all of it before this returns (the
    // process may be ended right after), but the tray icon is left to the shell, which is going
    // too. Nothing once the controller has shut down.
    void EndSession();

private:
    friend class test::RunControllerTestPeer;

    // What the program's end does with the tray icon.
    enum class TrayIconAtExit { Delete, LeftToTheShell };

    // What a playback asks of the run that started it.
    class RunPlayback;
    // How the tray shows that a run is on or not: the icon's picture and tip, and the caption of
    // the menu's first item.
    struct TrayAppearance {
        std::u16string_view tip;
        IconHandle icon;
        std::u16string_view caption;
    };

    bool EndStartUp(std::u16string_view message);
    void Start();
    // `cause` is written to the status file when it ends the run; with the icon left to the shell
    // (the session's end) the tray is not told of the stopped look.
    void Stop(RunEnd cause = RunEnd::Stop, TrayIconAtExit icon = TrayIconAtExit::Delete);
    // A timer the system would not arm leaves a run that never ticks or a countdown that never
    // ends: the run stops, and the user is told.
    void StopForRefusedTimer();
    // The desktop refused a command of pack `packId`: the run ends, then the user is told which.
    void StopForRefusedCommand(const PlayOutcome& outcome, std::int32_t packId);
    void Close(TrayIconAtExit icon = TrayIconAtExit::Delete);
    // Removes the tray icon (unless told otherwise) and the hot key and destroys the main window;
    // only the first call acts.
    void Shutdown(TrayIconAtExit icon = TrayIconAtExit::Delete);
    // A refused write of the status file gets a last few tries as the program ends.
    void WriteStatusBeforeExit();
    // Every message of the program: titled with its name.
    void ShowError(std::u16string_view text);
    void ShowAppearance(const TrayAppearance& appearance);
    // The appearance remembered, the shell not told.
    void SetAppearance(const TrayAppearance& appearance);
    // Add, then Modify: whichever the shell takes shows the icon in its current appearance.
    void ShowIcon();
    void SetIconShown(bool shown);
    void OpenTrayMenu();
    // The menu's first item, chosen: it does what its caption said when the menu opened.
    void ChooseStartStop(std::u16string_view captionShown);
    // The tick's work; Start runs it directly, the timer only when no tick is in progress.
    void Tick();
    PlayOutcome Play(const CommandList& commands);
    void ShowTimeout();
    // Alt+X's flag counts at once, before its stop request is handled.
    bool RunIsOn(std::uint64_t run) const {
        return isRunning_ && currentRun_ == run && !hotKey_.StopRaised(run);
    }

    RunControllerPlatform platform_;
    bool isRunning_ = false;
    // As start-up accepted them from INI.txt.
    Settings settings_;
    PackWatch watch_;
    MenuEntries trayMenu_;
    TrayIcon trayIcon_;
    Countdown countdown_;
    StopHotKey hotKey_;
    HeldButtonTracker buttons_;
    PumpingWaits waits_;
    StatusFile status_;
    // Each Start begins a new run; a playback stays bound to the run that started it.
    std::uint64_t currentRun_ = 0;
    // The run whose tick is in progress, innermost first; ticks of one run never overlap.
    std::optional<std::uint64_t> runWithTickOpen_;
    // From a successful start-up until the controller shuts down.
    bool iconWanted_ = false;
    // Once the shell took an add or a modify of the icon.
    bool iconShown_ = false;
    bool shutDown_ = false;
};

}  // namespace kursomat
