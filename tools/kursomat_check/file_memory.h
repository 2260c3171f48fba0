#pragma once
// Memory for a whole file's bytes, left untouched until the file is read into it. A large one is
// offered huge pages where the system takes that advice (Linux): touching fresh memory 4 KB at a
// time costs far more than reading the file into it.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

namespace kursomat::check {

class FileMemory {
public:
    FileMemory() = default;
    explicit FileMemory(std::size_t size);

    char* Data() { return bytes_.get(); }
    std::size_t Size() const { return size_; }
    std::string_view View() const { return {bytes_.get(), size_}; }
    // Keeps the first `size` bytes only (at most Size()): a file that was shorter than first
    // measured.
    void Shorten(std::size_t size) { size_ = std::min(size, size_); }
    // Appends `more` bytes, moving what is held into new memory: a file that grew while read.
    void Append(std::string_view more);

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
};

}  // namespace kursomat::check
