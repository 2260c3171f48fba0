#pragma once
// Shared pieces of the tool's output: tab-separated records ended by LF alone, padded table
// columns, and settings in their shortest exact form.

#include <array>
#include <charconv>
#include <concepts>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace kursomat::check {

// The decimal digits of an integer, made without the heap: a pack's records hold millions.
class DecimalText {
public:
    template <std::integral Integer>
    explicit DecimalText(Integer value) {
        const char* const end =
            std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr;
        size_ = static_cast<std::size_t>(end - digits_.data());
    }

    operator std::string_view() const { return {digits_.data(), size_}; }

private:
    std::array<char, 24> digits_;  // a 64-bit value's 20 digits and sign fit
    std::size_t size_ = 0;
};

// Fields joined by one TAB, then LF.
void WriteTsvRecord(std::ostream& out, std::initializer_list<std::string_view> fields);

// The shortest text that reads back as the same single-precision value.
std::string FormatSingle(float value);

// `text` widened with spaces to `width` bytes (its texts are ASCII); never cut.
std::string AlignRight(std::string_view text, std::size_t width);
std::string AlignLeft(std::string_view text, std::size_t width);

}  // namespace kursomat::check
