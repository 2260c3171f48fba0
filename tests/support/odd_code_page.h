#pragma once
// Code pages of the tests' own making: Windows-1251 with some bytes given other characters.

#include <cstddef>
#include <initializer_list>

#include "text/code_page.h"

namespace kursomat::test {

struct ByteCharacter {
    unsigned char byte;
    char16_t character;
};

inline SingleByteCodePage Windows1251With(std::initializer_list<ByteCharacter> changes) {
    const SingleByteCodePage& base = SingleByteCodePage::Windows1251();
    SingleByteCodePage::Table table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = base.CharOf(static_cast<unsigned char>(byte));
    }
    for (const ByteCharacter& change : changes) table[change.byte] = change.character;
    return SingleByteCodePage(table);
}

}  // namespace kursomat::test
