/*
 * Brings the program up: a second copy ends without a message, a missing or rejected file ends
 * start-up with an error box, and only when both pass does the tray icon appear. Each failure runs
 * Unload first, so false means the form is already unloaded.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "app/form1.h"
#include "app/messages.h"
#include "app/settings.h"

namespace kursomat {

bool Form1::Load() {
    if (platform_.singleInstance.AnotherCopyRunning()) {
        Unload();
        return false;
    }
    cTray_.hwnd = platform_.window.Handle();
    cTray_.Icon = platform_.img0;
    cTray_.ToolTipText = kTipStopped;
    platform_.window.Hide();
    platform_.pump.PumpMessages();

    FileSystem& files = platform_.files;
    const std::filesystem::path folder = files.ProgramFolder();
    const std::filesystem::path settingsPath = folder / std::filesystem::path(kSettingsFileName);
    if (!files.FileExists(settingsPath)) return EndStartUp(messages::kSettingsFileMissing);
    if (!files.FileExists(folder / std::filesystem::path(kPackFileName))) {
        return EndStartUp(messages::kPackFileMissing);
    }
    // A file that cannot be read counts as empty, and so is rejected below.
    const std::string bytes = files.ReadWholeFile(settingsPath).value_or("");
    const Settings settings = ParseSettings(platform_.codePage.Decode(bytes));
    state_.repeatSeconds = settings.repeatSeconds;
    state_.waitSeconds = settings.waitSeconds;
    if (!settings.Accepted()) return EndStartUp(messages::kSettingsUnreadable);

    // Must be set before SetIconShown, which arms the retry timer after a failed Add only while
    // the icon is wanted. Until this point Unload skips deleting the icon.
    iconWanted_ = true;
    SetIconShown(cTray_.Add());
    return true;
}

bool Form1::EndStartUp(std::u16string_view message) {
    platform_.messageBoxes.ShowError(message);
    Unload();
    return false;
}

}  // namespace kursomat
