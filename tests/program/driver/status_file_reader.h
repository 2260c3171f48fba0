#pragma once
// The writer's side of status.txt: read as the guides tell a writer to read it (sharing read,
// write and delete, closed at once, a refused open tried again), and data.xml replaced by a
// rename, as a writer that loses no pack writes it.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kursomat::e2e {

// name=value per line.
using StatusFields = std::map<std::string, std::string, std::less<>>;

// The file's bytes, or nothing when it cannot be opened just now.
std::optional<std::string> ReadStatusText(const std::filesystem::path& path);
StatusFields ParseStatus(std::string_view text);

// Polls the file until `wanted` holds for its fields; the fields then, or nothing after
// `timeout`. `seen` is given every text read, in turn.
std::optional<StatusFields> WaitForStatus(
    const std::filesystem::path& path, const std::function<bool(const StatusFields&)>& wanted,
    std::chrono::milliseconds timeout,
    const std::function<void(const std::string&)>& seen = nullptr);

// Writes `bytes` beside `path` and renames them over it, trying the rename again while the
// program holds the file for a moment; false when it never went through.
bool ReplaceByRename(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kursomat::e2e
