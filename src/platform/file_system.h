#pragma once
// Files beside the program, read as raw bytes.

#include <filesystem>
#include <optional>
#include <string>

namespace kursomat {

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
};

}  // namespace kursomat
