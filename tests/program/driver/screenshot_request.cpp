/*
 * Creates an empty request file, closes it at once so that no handle here hinders its removal, and
 * polls until it is gone.
 */
#include "screenshot_request.h"

#include <fstream>

#include "wait_until.h"

namespace kursomat::e2e {

bool RequestScreenshot(const std::filesystem::path& folder, std::string_view name,
                       std::chrono::milliseconds timeout) {
    const std::filesystem::path request = folder / (std::string(name) + ".request");
    std::ofstream(request).close();
    return WaitUntil([&] { return !std::filesystem::exists(request); }, timeout);
}

}  // namespace kursomat::e2e
