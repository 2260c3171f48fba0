#include "fake_files.h"

#include <new>
#include <string>
#include <utility>

namespace kursomat::test {

bool FakeFiles::FileExists(const std::filesystem::path& path) {
    Note(journal_, "exists " + path.filename().string());
    return files.contains(path);
}

bool FakeFiles::CreateEmptyIfMissing(const std::filesystem::path& path) {
    // An unreadable file has an entry too, so it counts as present and is left as it is, with
    // nothing journalled.
    if (files.contains(path)) return false;
    Note(journal_, "create " + path.filename().string());
    files[path] = std::string();
    return true;
}

std::optional<std::string> FakeFiles::ReadWholeFile(const std::filesystem::path& path) {
    Note(journal_, "read " + path.filename().string());
    reads.push_back(path);
    if (allocationFails) throw std::bad_alloc();
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> FakeFiles::ReadFileAsTold(
    const std::filesystem::path& path,
    const std::function<ReadMore(std::string_view bytesSoFar)>& more) {
    const std::string read = "read " + path.filename().string();
    reads.push_back(path);
    const auto found = files.find(path);
    if (allocationFails || found == files.end() || !found->second) {
        Note(journal_, read);
        if (allocationFails) throw std::bad_alloc();
        return std::nullopt;
    }
    // The bytes as they were at the open: a file renamed over this one meanwhile is another file.
    const std::string opened = *found->second;
    std::string bytes;
    ReadMore asked = ReadMore::NextBlock;
    while (bytes.size() < opened.size() && asked == ReadMore::NextBlock) {
        const bool first = bytes.empty();
        bytes += opened.substr(bytes.size(), kBlockBytes);
        asked = more(bytes);
        if (first && afterFirstBlock) afterFirstBlock();
    }
    if (asked == ReadMore::TheRest) bytes = opened;
    bytesHandedOut = bytes.size();
    Note(journal_, bytes.size() < opened.size() ? read + " start" : read);
    return bytes;
}

namespace {

// Appends to the full name, so data.xml becomes data.xml.new and keeps its own extension.
std::filesystem::path KeptBeside(const std::filesystem::path& path) {
    std::filesystem::path kept = path;
    kept += ".new";
    return kept;
}

}  // namespace

Replacement FakeFiles::ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const auto found = files.find(path);
    // Tested before the failure flags, so a missing file is reported as Missing even while
    // replacements are refused.
    if (found == files.end()) return Replacement::Missing;
    const std::string name = path.filename().string();
    if (refuseReplacing) {
        Note(journal_, "replace " + name + " refused");
        return Replacement::Refused;
    }
    if (replacementError) {
        Note(journal_, "replace " + name + " error " + std::to_string(*replacementError));
        if (ReplaceFailureAfter(*replacementError) == ReplaceFailure::OldFileKept) {
            return Replacement::Refused;
        }
        // The old content is lost here: from now on only the new bytes exist, under the kept name,
        // until a restoration.
        files.erase(found);
        files[KeptBeside(path)] = std::string(bytes);
        return Replacement::MovedAway;
    }
    Note(journal_, "replace " + name);
    found->second = std::string(bytes);
    // Called after the bytes are stored, so a callback that reads the file gets the new content.
    if (onReplaced) onReplaced(path.filename(), bytes);
    return Replacement::Replaced;
}

Restoration FakeFiles::RestoreReplacement(const std::filesystem::path& path) {
    const std::filesystem::path kept = KeptBeside(path);
    if (files.contains(path)) {
        // A file standing at the path makes the kept copy out of date. Erasing does nothing if
        // there is none.
        files.erase(kept);
        return Restoration::FileStands;
    }
    const auto found = files.find(kept);
    if (found == files.end()) return Restoration::NothingKept;
    Note(journal_, "restore " + path.filename().string() + (refuseRestoring ? " refused" : ""));
    // Leaves the kept copy in place, so a later call can still restore it.
    if (refuseRestoring) return Restoration::Refused;
    // Adding an entry to a std::map leaves its iterators valid, so `found` can still be erased
    // afterwards.
    files[path] = std::move(found->second);
    files.erase(found);
    return Restoration::Restored;
}

}  // namespace kursomat::test
