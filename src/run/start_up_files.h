#pragma once
// What start-up makes of the program's folder: the settings a run goes by, or the message that
// ends the program. kursomat-check's watch refuses a folder with the same message.

#include <filesystem>
#include <string_view>

#include "ports/file_system.h"
#include "text/code_page.h"
#include "text/settings.h"

namespace kursomat {

struct StartUpFiles {
    // As read even when refused.
    Settings settings;
    // Empty when start-up goes on.
    std::u16string_view refusal;
};

StartUpFiles CheckStartUpFiles(FileSystem& files, const std::filesystem::path& folder,
                               const SingleByteCodePage& codePage);

}  // namespace kursomat
