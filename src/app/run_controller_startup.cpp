#include <filesystem>
#include <optional>
#include <string>

#include "app/run_controller.h"
#include "script/settings.h"
#include "shell/user_texts.h"

namespace kursomat {

bool RunController::Load() {
    if (platform_.singleInstance.AnotherCopyRunning()) {
        Unload();
        return false;
    }
    trayIcon_.owner = platform_.window.Handle();
    trayIcon_.picture = platform_.stoppedIcon;
    trayIcon_.tip = texts::kTipStopped;
    platform_.window.Hide();
    platform_.pump.PumpMessages();

    FileSystem& files = platform_.files;
    const std::filesystem::path folder = files.ProgramFolder();
    const std::filesystem::path settingsPath = folder / std::filesystem::path(kSettingsFileName);
    if (!files.FileExists(settingsPath)) return EndStartUp(texts::kSettingsFileMissing);
    if (!files.FileExists(folder / std::filesystem::path(kPackFileName))) {
        return EndStartUp(texts::kPackFileMissing);
    }
    // A file that cannot be read counts as empty, and so is rejected below.
    const std::string bytes = files.ReadWholeFile(settingsPath).value_or("");
    const Settings settings = ParseSettings(platform_.codePage.Decode(bytes));
    state_.repeatSeconds = settings.repeatSeconds;
    state_.waitSeconds = settings.waitSeconds;
    if (!settings.Accepted()) return EndStartUp(texts::kSettingsUnreadable);

    iconWanted_ = true;
    SetIconShown(trayIcon_.Add());
    return true;
}

bool RunController::EndStartUp(std::u16string_view message) {
    platform_.messageBoxes.ShowError(message);
    Unload();
    return false;
}

}  // namespace kursomat
