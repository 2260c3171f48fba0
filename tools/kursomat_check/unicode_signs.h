#pragma once
// Signs that a file was written in a Unicode encoding, which the program does not read: it reads
// one character per byte.

#include <cstddef>
#include <string_view>

namespace kursomat::check {

enum class ByteOrderMark { None, Utf8, Utf16LittleEndian, Utf16BigEndian };

// The mark the bytes start with.
ByteOrderMark ByteOrderMarkOf(std::string_view bytes);

// How many bytes `mark` takes.
std::size_t SizeOf(ByteOrderMark mark);

// The bytes read as UTF-8: its well-formed sequences of two to four bytes (the Unicode standard's
// table of them: no overlong form, no surrogate, nothing beyond U+10FFFF) and the bytes of the
// upper half that stand in none.
struct Utf8Count {
    std::size_t sequences = 0;
    std::size_t strayBytes = 0;
    std::size_t first = std::string_view::npos;  // the index of the first sequence

    // Whether the bytes look written in UTF-8: more sequences than stray bytes. Windows-1251 text
    // makes a sequence now and then (a capital letter before "»" or "ё"), but far more stray
    // bytes: its letters are C0-FF, and a letter before a letter is no sequence.
    bool LooksLikeUtf8() const { return sequences > strayBytes; }
};

Utf8Count CountUtf8(std::string_view bytes);

}  // namespace kursomat::check
