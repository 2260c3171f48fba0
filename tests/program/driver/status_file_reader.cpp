/*
 * Reads a status file in one go, splits it into fields and polls until a caller's condition holds
 * for them. WaitForStatus joins the other two steps: a file that cannot be read just now counts as
 * not yet, and the next poll opens it afresh. ReplaceByRename is the writing side, for another
 * file.
 */
#include "status_file_reader.h"

#include <windows.h>

#include <fstream>

#include "wait_until.h"
#include "windows/scoped_handles.h"

namespace kursomat::e2e {

using windows::OwnFileHandle;
using windows::UniqueKernelHandle;

std::optional<std::string> ReadStatusText(const std::filesystem::path& path) {
    const UniqueKernelHandle file = OwnFileHandle(CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    // One read takes at most 512 bytes; the text is then cut to what was read.
    std::string text(512, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &read, nullptr)) {
        return std::nullopt;
    }
    text.resize(read);
    return text;
}

StatusFields ParseStatus(std::string_view text) {
    StatusFields fields;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        // Without a line end `end` is npos and substr takes the whole rest, so a last line without
        // "\r\n" still counts.
        const std::string_view line = text.substr(0, end);
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            // The first '=' splits the line: "a=b=c" gives "a" the value "b=c". A repeated name
            // keeps its last value, and a line without '=' is skipped.
            fields[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    return fields;
}

std::optional<StatusFields> WaitForStatus(const std::filesystem::path& path,
                                          const std::function<bool(const StatusFields&)>& wanted,
                                          std::chrono::milliseconds timeout,
                                          const std::function<void(const std::string&)>& seen) {
    std::optional<StatusFields> found;
    WaitUntil(
        [&] {
            const std::optional<std::string> text = ReadStatusText(path);
            if (!text) return false;
            // Called before the condition is tested, so the caller also sees the texts that do not
            // satisfy it.
            if (seen) seen(*text);
            StatusFields fields = ParseStatus(*text);
            if (!wanted(fields)) return false;
            found = std::move(fields);
            return true;
        },
        timeout);
    return found;
}

bool ReplaceByRename(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path fresh = path;
    fresh += L".tmp";
    {
        // The inner scope closes the stream before the rename, which an open handle to the new
        // file would block.
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    return WaitUntil(
        [&] { return MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0; },
        std::chrono::milliseconds(2000));
}

}  // namespace kursomat::e2e
