#pragma once
// The program's texts are UTF-16; the tool prints UTF-8.

#include <string>
#include <string_view>

namespace kursomat::check {

// A lone surrogate comes out as U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

// The length of the well-formed UTF-8 sequence of two to four bytes that starts at `at` (the
// Unicode standard's table of them: no overlong form, no surrogate, nothing beyond U+10FFFF),
// or 0.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at);

}  // namespace kursomat::check
