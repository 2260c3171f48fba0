#include "text/decimal_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace kursomat {
namespace {

// The form read so far, without its sign and blanks, as from_chars reads it.
struct DecimalLiteral {
    std::string text;
    bool anyDigit = false;
    bool nonZeroSeen = false;
    // Decimal exponent of the first significant digit, to tell overflow from underflow.
    std::int64_t magnitude = 0;
};

// True for a minus; passes over a sign of either kind.
bool ReadSign(NumberCursor& cursor) {
    if (!IsSign(cursor.Peek())) return false;
    const bool negative = cursor.Peek() == u'-';
    cursor.Advance();
    return negative;
}

void TakeDigits(NumberCursor& cursor, DecimalLiteral& literal, bool fraction) {
    for (char16_t c = cursor.Peek(); IsDecimalDigit(c); c = cursor.Peek()) {
        literal.nonZeroSeen = literal.nonZeroSeen || c != u'0';
        if (fraction && !literal.nonZeroSeen) --literal.magnitude;
        if (!fraction && literal.nonZeroSeen) ++literal.magnitude;
        literal.text.push_back(static_cast<char>(c));
        literal.anyDigit = true;
        cursor.Advance();
    }
}

// The whole digits, then a point and the fraction's digits.
void TakeDigitsAndPoint(NumberCursor& cursor, DecimalLiteral& literal) {
    TakeDigits(cursor, literal, false);
    if (!IsDecimalPoint(cursor.Peek())) return;
    literal.text.push_back('.');
    cursor.Advance();
    TakeDigits(cursor, literal, true);
}

// An exponent's mark counts only before a digit or a sign.
bool ExponentFollows(const NumberCursor& cursor) {
    const char16_t afterMark = cursor.PeekSecond();
    return IsExponentMark(cursor.Peek()) && (IsDecimalDigit(afterMark) || IsSign(afterMark));
}

// The exponent after its mark; kept only when it has a digit.
void TakeExponent(NumberCursor& cursor, DecimalLiteral& literal) {
    constexpr std::int64_t kFarEnough = std::int64_t{1} << 40;  // past every double's exponent
    cursor.Advance();
    std::string exponent = "e";
    const bool negative = cursor.Peek() == u'-';
    if (IsSign(cursor.Peek())) {
        exponent.push_back(static_cast<char>(cursor.Peek()));
        cursor.Advance();
    }
    const std::size_t signEnd = exponent.size();
    std::int64_t value = 0;
    for (char16_t c = cursor.Peek(); IsDecimalDigit(c); c = cursor.Peek()) {
        exponent.push_back(static_cast<char>(c));
        value = std::min<std::int64_t>(value * 10 + (c - u'0'), kFarEnough);
        cursor.Advance();
    }
    if (exponent.size() == signEnd) return;
    literal.text += exponent;
    literal.magnitude += negative ? -value : value;
}

// The literal's magnitude; beyond a double, infinity or 0 as it is too large or too small.
double LiteralValue(const DecimalLiteral& literal) {
    double value = 0.0;
    const char* const begin = literal.text.data();
    const auto [end, error] = std::from_chars(begin, begin + literal.text.size(), value);
    (void)end;
    if (error != std::errc::result_out_of_range) return value;
    const bool tooLarge = literal.nonZeroSeen && literal.magnitude > 0;
    return tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

double DecimalFormValue(NumberCursor& cursor) {
    const bool negative = ReadSign(cursor);
    DecimalLiteral literal;
    TakeDigitsAndPoint(cursor, literal);
    if (!literal.anyDigit) return 0.0;
    if (ExponentFollows(cursor)) TakeExponent(cursor, literal);
    const double value = LiteralValue(literal);
    return negative ? -value : value;
}

}  // namespace kursomat
