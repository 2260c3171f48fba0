#pragma once
// UTF-16 texts as the wide-character API takes them (wchar_t is 16 bits on Windows).

#include <string>
#include <string_view>

namespace kursomat::windows {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring WideText(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

}  // namespace kursomat::windows
