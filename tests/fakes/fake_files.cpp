#include "fake_files.h"

#include <new>

namespace kursomat::test {

bool FakeFiles::FileExists(const std::filesystem::path& path) {
    Note(journal_, "exists " + path.filename().string());
    return files.contains(path);
}

bool FakeFiles::CreateEmptyIfMissing(const std::filesystem::path& path) {
    if (files.contains(path)) return false;
    Note(journal_, "create " + path.filename().string());
    files[path] = std::string();
    return true;
}

std::optional<std::string> FakeFiles::ReadWholeFile(const std::filesystem::path& path) {
    Note(journal_, "read " + path.filename().string());
    reads.push_back(path);
    if (whileReadingWhole) whileReadingWhole();
    if (allocationFails) throw std::bad_alloc();
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> FakeFiles::ReadFileStart(
    const std::filesystem::path& path,
    const std::function<bool(std::string_view bytesSoFar)>& enough) {
    Note(journal_, "read " + path.filename().string() + " start");
    reads.push_back(path);
    if (allocationFails) throw std::bad_alloc();
    const auto found = files.find(path);
    if (found == files.end() || !found->second) return std::nullopt;
    const std::string& whole = *found->second;
    std::string bytes;
    for (std::size_t at = 0; at < whole.size(); at += kBlockBytes) {
        bytes += whole.substr(at, kBlockBytes);
        if (enough(bytes)) break;
    }
    startBytesRead = bytes.size();
    return bytes;
}

Replacement FakeFiles::ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const auto found = files.find(path);
    if (found == files.end()) return Replacement::Missing;
    Note(journal_, "replace " + path.filename().string() + (refuseReplacing ? " refused" : ""));
    if (refuseReplacing) return Replacement::Refused;
    found->second = std::string(bytes);
    if (onReplaced) onReplaced(path.filename(), bytes);
    return Replacement::Replaced;
}

}  // namespace kursomat::test
