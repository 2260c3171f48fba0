#pragma once
// Reads a file as bytes without ever creating it: the tool changes nothing.

#include <optional>
#include <string>

namespace kursomat::check {

struct FileBytes {
    std::optional<std::string> bytes;
    std::string problem;  // why there are no bytes
};

FileBytes ReadFileBytes(const std::string& utf8Path);

}  // namespace kursomat::check
