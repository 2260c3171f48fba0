#pragma once
// Files are decoded one character per byte through a single-byte code page.

#include <array>
#include <string>
#include <string_view>

namespace kursomat {

class SingleByteCodePage {
public:
    using Table = std::array<char16_t, 256>;

    explicit SingleByteCodePage(const Table& table);

    // The code page the program falls back to, and the one Linux builds use.
    static const SingleByteCodePage& Windows1251();

    char16_t CharOf(unsigned char byte) const { return table_[byte]; }
    // Whether bytes 0x00-0x7F are the ASCII characters and no other byte is one, as in every ANSI
    // code page: then an ASCII text stands in the bytes exactly where it stands in the decoded
    // text. Found once, when the code page is made.
    bool KeepsAsciiApart() const { return keepsAsciiApart_; }
    std::u16string Decode(std::string_view bytes) const;
    // The reverse: one byte per character, `replacement` for a character the page lacks.
    std::string Encode(std::u16string_view text, char replacement) const;

private:
    Table table_;
    bool keepsAsciiApart_;
};

}  // namespace kursomat
