#include "text/radix_number.h"

#include <cstdint>

namespace kursomat {
namespace {

// 16 for "H", 8 for "O", in either case; 0 for any other letter.
int RadixOf(char16_t letter) {
    if (letter == u'H' || letter == u'h') return 16;
    if (letter == u'O' || letter == u'o') return 8;
    return 0;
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

double RadixDigitsValue(NumberCursor& cursor, int radix) {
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

}  // namespace

double RadixFormValue(NumberCursor& cursor) {
    const int radix = RadixOf(cursor.PeekSecond());
    if (radix == 0) return 0.0;
    cursor.Advance();
    cursor.Advance();
    return RadixDigitsValue(cursor, radix);
}

}  // namespace kursomat
