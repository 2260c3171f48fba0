#include "text_output.h"

#include <array>
#include <charconv>

namespace kursomat::check {

void WriteTsvRecord(std::ostream& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) out << '\t';
        out << field;
        first = false;
    }
    out << '\n';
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
