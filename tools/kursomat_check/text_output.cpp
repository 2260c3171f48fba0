#include "kursomat_check/text_output.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace kursomat::check {

void WriteTsvRecord(std::ostream& out, std::initializer_list<std::string_view> fields) {
    // The record is put together first and written in one piece: a pack's million records cost
    // more in the stream's calls, one a field, than in their bytes.
    std::size_t size = 1;                                                  // the LF
    for (const std::string_view field : fields) size += field.size() + 1;  // and a TAB before it
    if (fields.size() != 0) --size;                                        // none before the first
    std::array<char, 128> small;
    std::string large;
    char* const record = size <= small.size() ? small.data() : (large.resize(size), large.data());
    char* end = record;
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) *end++ = '\t';
        end = std::ranges::copy(field, end).out;
        first = false;
    }
    *end = '\n';
    out.write(record, static_cast<std::streamsize>(size));
}

std::string FormatSingle(float value) {
    std::array<char, 64> buffer;
    const std::to_chars_result result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string AlignRight(std::string_view text, std::size_t width) {
    const std::size_t padding = text.size() < width ? width - text.size() : 0;
    return std::string(padding, ' ').append(text);
}

std::string AlignLeft(std::string_view text, std::size_t width) {
    std::string aligned(text);
    if (aligned.size() < width) aligned.append(width - aligned.size(), ' ');
    return aligned;
}

}  // namespace kursomat::check
