#pragma once
// The small text and number rules shared by the settings file, the command file, the playback
// and the countdown: marker search, line splitting, the leading number of a text, and rounding
// half to even with an overflow failure.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kursomat {

// The text between the first `openMarker` at 1-based position `start` or later and the next
// `closeMarker` behind it. Both positions are 1-based and written on every call; 0 means not
// found. A find is told by closePos > 0, since markers that touch also give the empty text.
// The result views `text`.
std::u16string_view ExtractBetween(std::u16string_view text, std::u16string_view openMarker,
                                   std::u16string_view closeMarker, std::int32_t start,
                                   std::int32_t& closePos, std::int32_t& openPos);

// The pieces of `text` between CR LF pairs; a lone CR or LF stays inside its piece. The empty
// text gives no pieces. The pieces view `text`.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

// The number at the start of `text`: blanks (space, tab, LF) are passed over anywhere inside it,
// "&H"/"&O" radix forms read as 16-bit then 32-bit two's complement, otherwise a decimal with
// optional sign, point and exponent. No digit gives 0. Values beyond a double give +-infinity.
double NumericValue(std::u16string_view text);

// Round half to even; nullopt when the rounded value lies outside the target type.
std::optional<std::int32_t> RoundToLong(double value);
std::optional<std::int16_t> RoundToInteger(double value);

}  // namespace kursomat
