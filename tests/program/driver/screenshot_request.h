#pragma once
// Asks whoever watches a folder from outside Wine to take a screenshot: a Windows program
// cannot run the X tools that see the whole display.

#include <chrono>
#include <filesystem>
#include <string_view>

namespace kursomat::e2e {

// Puts NAME.request into `folder` and waits until the watcher has removed it; true when it did
// before `timeout`.
bool RequestScreenshot(const std::filesystem::path& folder, std::string_view name,
                       std::chrono::milliseconds timeout);

}  // namespace kursomat::e2e
