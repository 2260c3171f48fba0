#pragma once
// A text walked the way the leading-number rule reads it: blanks are invisible.

#include <cstddef>
#include <string_view>

#include "text/number_characters.h"

namespace kursomat {

class NumberCursor {
public:
    explicit NumberCursor(std::u16string_view text) : text_(text) { SkipBlanks(); }

    // The current code unit; '\0' at the end.
    char16_t Peek() const { return index_ < text_.size() ? text_[index_] : u'\0'; }

    // The code unit after the current one, blanks skipped; '\0' at the end.
    char16_t PeekSecond() const {
        std::size_t i = index_ + 1;
        while (i < text_.size() && IsNumberBlank(text_[i])) ++i;
        return i < text_.size() ? text_[i] : u'\0';
    }

    void Advance() {
        ++index_;
        SkipBlanks();
    }

private:
    void SkipBlanks() {
        while (index_ < text_.size() && IsNumberBlank(text_[index_])) ++index_;
    }

    std::u16string_view text_;
    std::size_t index_ = 0;
};

}  // namespace kursomat
