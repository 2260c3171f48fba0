#pragma once
// Reads a file as bytes without ever creating it: the tool changes nothing.

#include <filesystem>
#include <optional>
#include <string>

#include "kursomat_check/file_memory.h"

namespace kursomat::check {

struct FileBytes {
    std::optional<FileMemory> bytes;
    std::string problem;  // why there are no bytes
};

FileBytes ReadFileBytes(const std::string& utf8Path);

// A path given on the command line in UTF-8.
std::filesystem::path PathOfUtf8(const std::string& utf8Path);

}  // namespace kursomat::check
