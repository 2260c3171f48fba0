#include "kursomat_check/watch/read_only_folder.h"

namespace kursomat::check {

bool ReadOnlyFolder::StandsInForMissing(const std::filesystem::path& path) {
    if (!created_.contains(path)) return false;
    if (!files_.FileExists(path)) return true;
    // A real file has appeared, so the memory is dropped: if that file vanishes later, the path
    // counts as missing again.
    created_.erase(path);
    return false;
}

bool ReadOnlyFolder::FileExists(const std::filesystem::path& path) {
    return StandsInForMissing(path) || files_.FileExists(path);
}

bool ReadOnlyFolder::CreateEmptyIfMissing(const std::filesystem::path& path) {
    if (FileExists(path)) return false;
    created_.insert(path);
    return true;
}

std::optional<std::string> ReadOnlyFolder::ReadWholeFile(const std::filesystem::path& path) {
    if (StandsInForMissing(path)) return std::string();
    return files_.ReadWholeFile(path);
}

std::optional<std::string> ReadOnlyFolder::ReadFileAsTold(
    const std::filesystem::path& path,
    const std::function<ReadMore(std::string_view bytesSoFar)>& more) {
    if (StandsInForMissing(path)) return std::string();
    return files_.ReadFileAsTold(path, more);
}

Replacement ReadOnlyFolder::ReplaceWholeFile(const std::filesystem::path& path,
                                             std::string_view /*bytes*/) {
    return FileExists(path) ? Replacement::Refused : Replacement::Missing;
}

Restoration ReadOnlyFolder::RestoreReplacement(const std::filesystem::path& path) {
    return FileExists(path) ? Restoration::FileStands : Restoration::NothingKept;
}

}  // namespace kursomat::check
