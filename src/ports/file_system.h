#pragma once
// Files beside the program, read as raw bytes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kursomat {

// What became of a whole-file replacement.
enum class Replacement {
    Replaced,
    Missing,  // nothing stood at the path, or it went meanwhile: nothing was written
    Refused,  // the system refused (the file held without delete sharing, a read-only folder, a
              // full disk): the file is as it was
    // The system moved the old file away and could not put the new one in its place: nothing
    // stands at the path, and the new bytes are kept beside it for RestoreReplacement.
    MovedAway,
};

// What became of putting back the new bytes kept after a replacement moved the old file away.
enum class Restoration {
    Restored,
    Refused,      // the system refused the move: the new bytes are still kept
    FileStands,   // a file stands at the path again: it was left alone, the kept bytes dropped
    NothingKept,  // the kept bytes are gone: nothing stands at the path
};

// What a failed replacement of a file by a new one left behind, by the system's error.
enum class ReplaceFailure {
    OldFileKept,       // the old file stands as it was; the new one can go
    OldFileMovedAway,  // the old file is gone from its path (to the backup name); only the new
                       // one holds the bytes
};

// The errors with which Windows reports a replacement whose new file could not be moved into the
// old one's place. Given a backup name, as the program always gives it: after the first both files
// keep their names; after the second the old file stands at the backup name.
inline constexpr std::uint32_t kErrorUnableToMoveReplacement = 1176;
inline constexpr std::uint32_t kErrorUnableToMoveReplacement2 = 1177;

// For a replacement given a backup name.
constexpr ReplaceFailure ReplaceFailureAfter(std::uint32_t error) {
    return error == kErrorUnableToMoveReplacement2 ? ReplaceFailure::OldFileMovedAway
                                                   : ReplaceFailure::OldFileKept;
}

// What a reader wants once it has seen a file's bytes so far.
enum class ReadMore {
    None,       // the bytes so far will do
    NextBlock,  // one more block, then it is asked again
    TheRest,    // everything up to the end, without asking again
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The folder that holds the program's executable.
    virtual std::filesystem::path ProgramFolder() = 0;
    // True for a plain file only: a folder, or a hidden or system file, counts as missing.
    virtual bool FileExists(const std::filesystem::path& path) = 0;
    // True when nothing stood at `path`; the file is then created empty (when the folder allows).
    virtual bool CreateEmptyIfMissing(const std::filesystem::path& path) = 0;
    // The whole file as bytes, or nullopt when it cannot be opened or read (missing, held by
    // another program, access denied). The file is opened sharing read, write and delete, so its
    // writer never fails because of us. A file too large for memory may throw std::bad_alloc.
    virtual std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) = 0;
    // The file's bytes from one open: block by block for as long as `more` asks for the next
    // block after seeing the bytes so far, then either no more or the rest at once; to the end at
    // most. nullopt as ReadWholeFile. A file renamed over this one meanwhile is not read: the
    // bytes all come from the file that was opened.
    virtual std::optional<std::string> ReadFileAsTold(
        const std::filesystem::path& path,
        const std::function<ReadMore(std::string_view bytesSoFar)>& more) = 0;
    // Replaces an existing file whole with `bytes`, so that a reader finds the old bytes or the
    // new ones, never a part; never creates the file, and leaves nothing else behind.
    virtual Replacement ReplaceWholeFile(const std::filesystem::path& path,
                                         std::string_view bytes) = 0;
    // After MovedAway: moves the kept new bytes into the file's place, never over a file that
    // stands there (a restore of the file that stood there a moment before, never a creation).
    virtual Restoration RestoreReplacement(const std::filesystem::path& path) = 0;
};

}  // namespace kursomat
