/*
 * Start-up goes in a fixed order: a second copy ends at once, then the tray icon's data is filled
 * in, the files are checked and the icon is added. A path that fails goes through Shutdown and
 * returns false.
 */
#include "app/run_controller.h"
#include "run/start_up_files.h"
#include "text/user_texts.h"

namespace kursomat {

bool RunController::StartUp() {
    if (platform_.singleInstance.AnotherCopyRunning()) {
        Shutdown();
        return false;
    }
    trayIcon_.owner = platform_.window.Handle();
    trayIcon_.picture = platform_.stoppedIcon;
    trayIcon_.tip = texts::kTipStopped;
    platform_.window.Hide();
    platform_.pump.PumpMessages();

    const StartUpFiles startUp =
        CheckStartUpFiles(platform_.files, platform_.files.ProgramFolder(), platform_.codePage);
    settings_ = startUp.settings;
    // Whatever a process that was killed left there is cleared.
    status_.ProgramStarts();
    // Tested after ProgramStarts, so a refused start-up has cleared the old status too.
    if (!startUp.refusal.empty()) return EndStartUp(startUp.refusal);

    iconWanted_ = true;
    // A refused add does not fail start-up.
    SetIconShown(trayIcon_.Add());
    return true;
}

bool RunController::EndStartUp(std::u16string_view message) {
    ShowError(message);
    Shutdown();
    return false;
}

}  // namespace kursomat
