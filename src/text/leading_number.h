#pragma once
// The number at the start of a text, the way the settings file and the command file read their
// values.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kursomat {

// The number at the start of `text`: blanks (space, tab, LF) are passed over anywhere inside it,
// "&H"/"&O" radix forms read as 16-bit then 32-bit two's complement, otherwise a decimal with
// optional sign, point and exponent. No digit gives 0. Values beyond a double give +-infinity.
double LeadingNumber(std::u16string_view text);

// RoundToInt32(LeadingNumber(text)), the way the command file reads its values. A plain integer,
// their usual form, is read without going through a double.
std::optional<std::int32_t> RoundedLeadingNumber(std::u16string_view text);

}  // namespace kursomat
