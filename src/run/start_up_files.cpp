/*
 * Decides from two files in the folder whether start-up can go on: it returns the parsed settings,
 * or the text for the first refusal met.
 */
#include "run/start_up_files.h"

#include <string>

#include "pack/pack_file_reader.h"
#include "text/user_texts.h"

namespace kursomat {

StartUpFiles CheckStartUpFiles(FileSystem& files, const std::filesystem::path& folder,
                               const SingleByteCodePage& codePage) {
    const std::filesystem::path settingsPath = folder / std::filesystem::path(kSettingsFileName);
    if (!files.FileExists(settingsPath)) return {{}, texts::kSettingsFileMissing};
    // The pack file is tested for existence alone and before the settings are read, so its absence
    // is reported even when the settings are bad too.
    if (!files.FileExists(folder / std::filesystem::path(kPackFileName))) {
        return {{}, texts::kPackFileMissing};
    }
    // A file that cannot be read counts as empty, and so is refused below.
    const std::string bytes = files.ReadWholeFile(settingsPath).value_or("");
    const Settings settings = ParseSettings(codePage.Decode(bytes));
    if (!settings.Accepted()) return {settings, texts::kSettingsUnreadable};
    return {settings, {}};
}

}  // namespace kursomat
