/*
 * Reads the number at the start of a text, trying the plain integer first and then choosing the
 * radix or decimal form by whether the first nonblank character is '&'.
 */
#include "text/leading_number.h"

#include "text/decimal_number.h"
#include "text/number_cursor.h"
#include "text/plain_integer.h"
#include "text/radix_number.h"
#include "text/rounding.h"

namespace kursomat {

double LeadingNumber(std::u16string_view text) {
    if (const std::optional<PlainInteger> plain = ReadPlainInteger(text)) return plain->Value();
    NumberCursor cursor(text);
    if (cursor.Peek() == u'&') return RadixFormValue(cursor);
    return DecimalFormValue(cursor);
}

std::optional<std::int32_t> RoundedLeadingNumber(std::u16string_view text) {
    if (text.empty()) return 0;  // a missing attribute, as common as a plain integer
    // A plain integer outside 32 bits ends here as nullopt, as 3000000000 does; it isn't tried
    // again as a double.
    if (const std::optional<PlainInteger> plain = ReadPlainInteger(text)) return plain->Int32();
    return RoundToInt32(LeadingNumber(text));
}

}  // namespace kursomat
