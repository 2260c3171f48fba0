#pragma once
// Files beside the program, read as raw bytes.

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
    // The file's first bytes, read block by block until `enough` says the bytes so far will do,
    // or to the end; nullopt as ReadWholeFile. `enough` sees every block as it arrives.
    virtual std::optional<std::string> ReadFileStart(
        const std::filesystem::path& path,
        const std::function<bool(std::string_view bytesSoFar)>& enough) = 0;
    // Replaces an existing file whole with `bytes`, so that a reader finds the old bytes or the
    // new ones, never a part; never creates the file, and leaves nothing else behind.
    virtual Replacement ReplaceWholeFile(const std::filesystem::path& path,
                                         std::string_view bytes) = 0;
};

}  // namespace kursomat
