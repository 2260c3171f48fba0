#include "kursomat_check/file_bytes.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace kursomat::check {
std::filesystem::path PathOfUtf8(const std::string& utf8Path) {
    std::u8string units;
    units.reserve(utf8Path.size());
    for (const char c : utf8Path) units.push_back(static_cast<char8_t>(c));
    return std::filesystem::path(units);
}

FileBytes ReadFileBytes(const std::string& utf8Path) {
    const std::filesystem::path path = PathOfUtf8(utf8Path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return {std::nullopt, "no such file"};
    if (error) return {std::nullopt, "cannot be read: " + error.message()};
    if (status.type() != std::filesystem::file_type::regular) return {std::nullopt, "not a file"};

    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "cannot be opened"};
    // Read at its size in one piece: a buffer grown step by step would touch its memory twice or
    // more, and fresh memory is what reading a large file costs most.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    FileMemory bytes(error ? 0 : static_cast<std::size_t>(size));
    in.read(bytes.Data(), static_cast<std::streamsize>(bytes.Size()));
    bytes.Shorten(static_cast<std::size_t>(in.gcount()));
    // What a writer added since the size was taken.
    std::string more;
    std::array<char, 1 << 16> chunk;
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        more.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    bytes.Append(more);
    // A read error sets bad; the end of the file only eof and fail.
    if (in.bad()) return {std::nullopt, "cannot be read"};
    return {std::move(bytes), {}};
}

}  // namespace kursomat::check
