/*
 * Finds text between markers, cuts text into lines, and turns the start of a text into a number
 * that can then be rounded to a 16- or 32-bit integer. NumericValue sends a text to the radix or
 * the decimal reader, and both walk it through a NumberCursor that hides blanks. Reading and
 * rounding are separate steps: a number too large for a double comes out as infinity, and the
 * rounding is what refuses it.
 */
#include "script/text_rules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kursomat {
namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

std::int32_t ToPosition(std::size_t index) { return static_cast<std::int32_t>(index + 1); }

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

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
    // This also turns away digits too large for the radix: '8' in octal gives -1 and so ends the
    // number.
    return value < radix ? value : -1;
}

// Walks a text the way the leading-number rule reads it: blanks are invisible.
class NumberCursor {
public:
    // From here on the cursor stands on a non-blank unit or at the end, which Advance keeps up.
    // That is why "1 2" reads as 12.
    explicit NumberCursor(std::u16string_view text) : text_(text) { SkipBlanks(); }

    bool AtEnd() const { return index_ >= text_.size(); }
    // The '\0' at the end is no digit, sign or point, so the reading loops stop there without a
    // test of their own.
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
        // Once past 32 bits the integer is left alone, so it cannot overflow 64 bits however many
        // digits follow; `wide` has counted along from the first digit and takes over.
        if (!beyond32) {
            value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
            beyond32 = value > 0xFFFFFFFFu;
        }
        cursor.Advance();
    }
    if (beyond32) return wide;
    // The size of the value picks the width, not the number of digits: &HFFFF and &H0FFFF both
    // give -1, &H10000 gives 65536, and &HFFFFFFFF gives -1 again through the 32-bit cast below.
    if (value <= 0xFFFFu) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

double DecimalValue(NumberCursor& cursor) {
    std::string literal;  // the number without blanks, as from_chars reads it
    bool negative = false;
    // The sign is kept apart because from_chars does not accept a leading '+'.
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
            // Zeros behind the point count down until the first other digit, and whole digits
            // count up from it: 0.001 ends at -2, 123.4 at 3.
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

    // An E counts only with a digit or sign behind it; otherwise the number ends before it.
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
            // The cap keeps the sum within 64 bits for endless digits and is still far beyond the
            // exponents a double can hold.
            exponentValue = std::min<std::int64_t>(exponentValue * 10 + (cursor.Peek() - u'0'),
                                                   std::int64_t{1} << 40);
            cursor.Advance();
        }
        // A sign without digits is dropped, so "1e+" reads as 1.
        if (exponentText.size() > 1 && std::isdigit(static_cast<unsigned char>(exponentText.back()))) {
            literal += exponentText;
            magnitude += exponentText[1] == '-' ? -exponentValue : exponentValue;
        }
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    (void)end;
    // from_chars reports overflow and underflow with the same error and leaves `value` as it was,
    // so the magnitude decides: 1e400 gives 401 and infinity, 1e-400 gives -399 and 0.
    if (error == std::errc::result_out_of_range) {
        value = (nonZeroSeen && magnitude > 0) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

template <typename Int>
std::optional<Int> RoundHalfToEven(double value) {
    // NaN would pass both range comparisons below and reach the cast.
    if (std::isnan(value)) return std::nullopt;
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    // On a tie the even neighbour wins: 2.5 gives 2 and 3.5 gives 4. For -2.5, `below` is -3 and
    // fmod gives -1, hence the test against 0 rather than 1; the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    // The range is checked after rounding, as rounding can leave it: 32767.5 becomes 32768 and is
    // refused as 16-bit, while -32768.5 becomes -32768 and fits. Casting a double outside the
    // range would be undefined behaviour.
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::nullopt;
    }
    return static_cast<Int>(rounded);
}

}  // namespace

std::u16string_view ExtractBetween(std::u16string_view text, std::u16string_view openMarker,
                                   std::u16string_view closeMarker, std::int32_t start,
                                   std::int32_t& closePos, std::int32_t& openPos) {
    // Cleared first, so that each early return reports a miss. With the opening marker found but
    // no closing one, openPos alone is set, which ParseCommandLine uses to name the fault.
    closePos = 0;
    openPos = 0;
    const std::size_t from = start > 1 ? static_cast<std::size_t>(start) - 1 : 0;
    if (from > text.size()) return {};
    const std::size_t open = text.find(openMarker, from);
    if (open == std::u16string_view::npos) return {};
    openPos = ToPosition(open);
    const std::size_t valueStart = open + openMarker.size();
    const std::size_t close = text.find(closeMarker, valueStart);
    if (close == std::u16string_view::npos) return {};
    closePos = ToPosition(close);
    return text.substr(valueStart, close - valueStart);
}

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    if (text.empty()) return lines;
    std::size_t pieceStart = 0;
    for (std::size_t hit = text.find(kLineBreak); hit != std::u16string_view::npos;
         hit = text.find(kLineBreak, pieceStart)) {
        lines.push_back(text.substr(pieceStart, hit - pieceStart));
        pieceStart = hit + kLineBreak.size();
    }
    // The rest is added even when empty: "a\r\n" gives "a" and an empty piece, and a text without
    // a line break gives itself.
    lines.push_back(text.substr(pieceStart));
    return lines;
}

double NumericValue(std::u16string_view text) {
    NumberCursor cursor(text);
    // The '&' must be the first non-blank unit. "-&H10" goes to the decimal reader, which finds no
    // digit behind the sign and gives 0.
    if (cursor.Peek() == u'&') {
        const char16_t kind = cursor.PeekSecond();
        const int radix = (kind == u'H' || kind == u'h') ? 16 : (kind == u'O' || kind == u'o') ? 8 : 0;
        if (radix == 0) return 0.0;
        cursor.Advance();
        cursor.Advance();
        return RadixValue(cursor, radix);
    }
    return DecimalValue(cursor);
}

std::optional<std::int32_t> RoundToLong(double value) { return RoundHalfToEven<std::int32_t>(value); }

std::optional<std::int16_t> RoundToInteger(double value) {
    return RoundHalfToEven<std::int16_t>(value);
}

}  // namespace kursomat
