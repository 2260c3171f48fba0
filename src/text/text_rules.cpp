#include "text/text_rules.h"

#include <charconv>
#include <limits>
#include <string>

namespace kursomat {
namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Digit value in `radix` (8 or 16), or -1.
int RadixDigit(char16_t c, int radix) {
    int value = -1;
    if (c >= u'0' && c <= u'9') {
        value = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
        value = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
        value = c - u'A' + 10;
    }
    return value < radix ? value : -1;
}

// Walks a text the way the leading-number rule reads it: blanks are invisible.
class NumberCursor {
public:
    explicit NumberCursor(std::u16string_view text) : text_(text) { SkipBlanks(); }

    bool AtEnd() const { return index_ >= text_.size(); }
    char16_t Peek() const { return AtEnd() ? u'\0' : text_[index_]; }
    // The code unit after the current one, blanks skipped; '\0' at the end.
    char16_t PeekSecond() const {
        std::size_t i = index_ + 1;
        while (i < text_.size() && IsBlank(text_[i])) ++i;
        return i < text_.size() ? text_[i] : u'\0';
    }
    void Advance() {
        ++index_;
        SkipBlanks();
    }

private:
    void SkipBlanks() {
        while (index_ < text_.size() && IsBlank(text_[index_])) ++index_;
    }

    std::u16string_view text_;
    std::size_t index_ = 0;
};

double RadixValue(NumberCursor& cursor, int radix) {
    // Accumulate in 64 bits; beyond 32 bits the plain unsigned magnitude is kept as a double.
    std::uint64_t value = 0;
    double wide = 0.0;
    bool beyond32 = false;
    for (int digit = RadixDigit(cursor.Peek(), radix); digit >= 0;
         digit = RadixDigit(cursor.Peek(), radix)) {
        wide = wide * radix + digit;
        if (!beyond32) {
            value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
            beyond32 = value > 0xFFFFFFFFu;
        }
        cursor.Advance();
    }
    if (beyond32) return wide;
    if (value <= 0xFFFFu) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

double DecimalValue(NumberCursor& cursor) {
    std::string literal;  // the number without blanks, as from_chars reads it
    bool negative = false;
    if (cursor.Peek() == u'+' || cursor.Peek() == u'-') {
        negative = cursor.Peek() == u'-';
        cursor.Advance();
    }
    bool anyDigit = false;
    bool nonZeroSeen = false;
    // Decimal exponent of the first significant digit, to tell overflow from underflow.
    std::int64_t magnitude = 0;
    auto takeDigits = [&](bool fraction) {
        while (IsDigit(cursor.Peek())) {
            const char16_t c = cursor.Peek();
            if (!nonZeroSeen && c != u'0') {
                nonZeroSeen = true;
            }
            if (fraction && !nonZeroSeen) --magnitude;
            if (!fraction && nonZeroSeen) ++magnitude;
            literal.push_back(static_cast<char>(c));
            anyDigit = true;
            cursor.Advance();
        }
    };
    takeDigits(false);
    if (cursor.Peek() == u'.') {
        literal.push_back('.');
        cursor.Advance();
        takeDigits(true);
    }
    if (!anyDigit) return 0.0;

    const char16_t afterE = cursor.PeekSecond();
    const bool exponent = (cursor.Peek() == u'E' || cursor.Peek() == u'e') &&
                          (IsDigit(afterE) || afterE == u'+' || afterE == u'-');
    if (exponent) {
        cursor.Advance();
        std::string exponentText = "e";
        if (cursor.Peek() == u'+' || cursor.Peek() == u'-') {
            exponentText.push_back(static_cast<char>(cursor.Peek()));
            cursor.Advance();
        }
        std::int64_t exponentValue = 0;
        while (IsDigit(cursor.Peek())) {
            exponentText.push_back(static_cast<char>(cursor.Peek()));
            exponentValue = std::min<std::int64_t>(exponentValue * 10 + (cursor.Peek() - u'0'),
                                                   std::int64_t{1} << 40);
            cursor.Advance();
        }
        if (exponentText.size() > 1 &&
            std::isdigit(static_cast<unsigned char>(exponentText.back()))) {
            literal += exponentText;
            magnitude += exponentText[1] == '-' ? -exponentValue : exponentValue;
        }
    }

    double value = 0.0;
    const auto [end, error] =
        std::from_chars(literal.data(), literal.data() + literal.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        value = (nonZeroSeen && magnitude > 0) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

// A value written as plain digits with an optional sign, the form nearly every value of the
// command file has, read without building a literal for from_chars. Not `plain` when anything
// that could continue the number follows the digits, or when they are too many to be exact.
struct PlainInteger {
    std::uint64_t magnitude = 0;
    bool negative = false;
    bool plain = false;
};

PlainInteger ReadPlainInteger(std::u16string_view text) {
    constexpr std::size_t kExactDigits = 15;  // below 2^53: every such integer is a double
    PlainInteger number;
    number.negative = !text.empty() && text.front() == u'-';
    const std::size_t first = (number.negative || (!text.empty() && text.front() == u'+')) ? 1 : 0;
    std::size_t end = first;
    for (; end < text.size() && IsDigit(text[end]); ++end) {
        number.magnitude = number.magnitude * 10 + static_cast<std::uint64_t>(text[end] - u'0');
    }
    const std::size_t digits = end - first;
    const char16_t next = end < text.size() ? text[end] : u'\0';
    number.plain = digits > 0 && digits <= kExactDigits && !IsBlank(next) && next != u'.' &&
                   next != u'E' && next != u'e';
    return number;
}

}  // namespace

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    LineCursor<char16_t> cursor(text);
    while (const std::optional<std::u16string_view> line = cursor.Next()) lines.push_back(*line);
    return lines;
}

double LeadingNumber(std::u16string_view text) {
    if (const PlainInteger number = ReadPlainInteger(text); number.plain) {
        const auto magnitude = static_cast<double>(number.magnitude);
        return number.negative ? -magnitude : magnitude;  // "-0" reads as minus zero
    }
    NumberCursor cursor(text);
    if (cursor.Peek() == u'&') {
        const char16_t kind = cursor.PeekSecond();
        const int radix = (kind == u'H' || kind == u'h')   ? 16
                          : (kind == u'O' || kind == u'o') ? 8
                                                           : 0;
        if (radix == 0) return 0.0;
        cursor.Advance();
        cursor.Advance();
        return RadixValue(cursor, radix);
    }
    return DecimalValue(cursor);
}

std::optional<std::int32_t> RoundedLeadingNumber(std::u16string_view text) {
    if (text.empty()) return 0;  // a missing attribute, as common as a plain integer
    const PlainInteger number = ReadPlainInteger(text);
    if (!number.plain) return RoundToInt32(LeadingNumber(text));
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int32_t>::max();
    if (number.magnitude > kLargest + (number.negative ? 1 : 0)) return std::nullopt;
    const auto magnitude = static_cast<std::int64_t>(number.magnitude);
    return static_cast<std::int32_t>(number.negative ? -magnitude : magnitude);
}

}  // namespace kursomat
