#pragma once
// The program's texts are UTF-16; the tool prints UTF-8.

#include <string>
#include <string_view>

namespace kursomat::check {

// A lone surrogate comes out as U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace kursomat::check
