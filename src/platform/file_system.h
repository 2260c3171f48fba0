#pragma once
// Files beside the program, read as raw bytes.

#include <filesystem>
#include <optional>
#include <string>

namespace kursomat {

enum class WhenMissing { Fail, CreateEmpty };

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The folder that holds the program's executable.
    virtual std::filesystem::path ProgramFolder() = 0;
    // True for a plain file only: a folder, or a hidden or system file, counts as missing.
    virtual bool FileExists(const std::filesystem::path& path) = 0;
    // The whole file as bytes, or nullopt when it cannot be opened or read (held by another
    // program, access denied, or missing and not to be created). With CreateEmpty a missing file
    // is first created empty. The file is opened sharing read, write and delete, so its writer
    // never fails because of us.
    virtual std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                                     WhenMissing whenMissing) = 0;
};

}  // namespace kursomat
