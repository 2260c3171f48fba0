#pragma once
// The program's texts are UTF-16; the tool prints UTF-8, and a console takes UTF-16 again.

#include <string>
#include <string_view>

namespace kursomat::check {

// A lone surrogate comes out as U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

// The length of the well-formed UTF-8 sequence of two to four bytes that starts at `at` (the
// Unicode standard's table of them: no overlong form, no surrogate, nothing beyond U+10FFFF),
// or 0.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at);

// UTF-8 that arrives in pieces, as UTF-16. A sequence cut by the end of a piece is held until
// the next piece completes it; each broken sequence comes out as one U+FFFD.
class Utf8Decoder {
public:
    std::u16string Decode(std::string_view bytes);
    // U+FFFD if a cut sequence is still held, which no later piece completes now.
    std::u16string Finish();

private:
    std::string held_;
};

}  // namespace kursomat::check
