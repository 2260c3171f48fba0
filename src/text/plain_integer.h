#pragma once
// The form nearly every value has: plain digits with an optional sign. The leading-number rule
// takes it before any other form, and data.xml's reader takes it from the bytes without decoding
// them, by this one rule.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "text/number_characters.h"

namespace kursomat {

struct PlainInteger {
    std::uint64_t magnitude = 0;
    bool negative = false;
    std::size_t length = 0;  // of the sign and the digits

    // The number's value; "-0" is minus zero.
    double Value() const {
        const auto value = static_cast<double>(magnitude);
        return negative ? -value : value;
    }

    // The value, or nullopt when it does not fit in 32 bits.
    std::optional<std::int32_t> Int32() const {
        constexpr std::uint64_t kLargest = std::numeric_limits<std::int32_t>::max();
        if (magnitude > kLargest + (negative ? 1 : 0)) return std::nullopt;
        const auto value = static_cast<std::int64_t>(magnitude);
        return static_cast<std::int32_t>(negative ? -value : value);
    }
};

// The plain integer at the start of `text`: an optional sign, then digits, few enough to be exact
// in a double, that nothing which could continue the number follows. nullopt for any other start,
// which the leading-number rule reads in full.
template <class Char>
std::optional<PlainInteger> ReadPlainInteger(std::basic_string_view<Char> text) {
    constexpr std::size_t kExactDigits = 15;  // below 2^53: every such integer is a double
    PlainInteger number;
    std::size_t at = 0;
    if (!text.empty() && IsSign(text.front())) {
        number.negative = text.front() == Char('-');
        ++at;
    }
    const std::size_t first = at;
    // One digit more than may be taken tells a number too long.
    const std::size_t last = std::min(text.size(), first + kExactDigits + 1);
    for (; at < last && IsDecimalDigit(text[at]); ++at) {
        number.magnitude = number.magnitude * 10 + static_cast<std::uint64_t>(text[at] - Char('0'));
    }
    const std::size_t digits = at - first;
    if (digits == 0 || digits > kExactDigits) return std::nullopt;
    if (at < text.size() && MayContinueDigits(text[at])) return std::nullopt;
    number.length = at;
    return number;
}

}  // namespace kursomat
