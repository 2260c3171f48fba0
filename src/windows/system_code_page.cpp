#include "windows/system_code_page.h"

#include <windows.h>

namespace kursomat::windows {

std::optional<SingleByteCodePage::Table> SingleByteTableOf(unsigned codePage) {
    CPINFO info{};
    if (!GetCPInfo(codePage, &info) || info.MaxCharSize != 1) return std::nullopt;
    SingleByteCodePage::Table table{};
    for (unsigned value = 0; value < table.size(); ++value) {
        const char byte = static_cast<char>(value);
        wchar_t character = 0;
        // A byte the code page leaves undefined keeps its own value.
        if (MultiByteToWideChar(codePage, 0, &byte, 1, &character, 1) != 1) {
            character = static_cast<wchar_t>(value);
        }
        table[value] = static_cast<char16_t>(character);
    }
    return table;
}

SingleByteCodePage SystemCodePage() {
    // data.xml's reader finds its markers in the bytes, which needs ASCII where it always is.
    if (const auto table = SingleByteTableOf(GetACP())) {
        if (SingleByteCodePage codePage(*table); codePage.KeepsAsciiApart()) return codePage;
    }
    return SingleByteCodePage::Windows1251();
}

}  // namespace kursomat::windows
