#pragma once
// The small text and number rules shared by the settings file, the command file, the playback
// and the countdown: marker search, line splitting, the leading number of a text, and rounding
// half to even with an overflow failure.

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "text/text_search.h"

namespace kursomat {

// The text between the first `openMarker` at 1-based position `start` or later and the next
// `closeMarker` behind it. Both positions are 1-based and written on every call; 0 means not
// found. A find is told by closePos > 0, since markers that touch also give the empty text.
// The result views `text`. Inline: the command-file reader calls it several times a line.
inline std::u16string_view ExtractBetween(std::u16string_view text, std::u16string_view openMarker,
                                          std::u16string_view closeMarker, std::int32_t start,
                                          std::int32_t& closePos, std::int32_t& openPos) {
    const auto toPosition = [](std::size_t index) { return static_cast<std::int32_t>(index + 1); };
    closePos = 0;
    openPos = 0;
    const std::size_t from = start > 1 ? static_cast<std::size_t>(start) - 1 : 0;
    if (from > text.size()) return {};
    const std::size_t open = text_search::FindText(text, openMarker, from);
    if (open == std::u16string_view::npos) return {};
    openPos = toPosition(open);
    const std::size_t valueStart = open + openMarker.size();
    const std::size_t close = text_search::FindText(text, closeMarker, valueStart);
    if (close == std::u16string_view::npos) return {};
    closePos = toPosition(close);
    return text.substr(valueStart, close - valueStart);
}

// The pieces of `text` between CR LF pairs; a lone CR or LF stays inside its piece. The empty
// text gives no pieces. The pieces view `text`.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

// The pieces SplitLines gives, one at a time, for a reader that needs no list of them.
class LineCursor {
public:
    explicit LineCursor(std::u16string_view text) : rest_(text), done_(text.empty()) {}

    // False once every piece was given.
    bool Next(std::u16string_view& line) {
        constexpr std::size_t kLineBreakSize = 2;  // CR LF
        if (done_) return false;
        const std::size_t lineBreak = text_search::FindLineBreak(rest_);
        if (lineBreak == std::u16string_view::npos) {
            line = rest_;
            done_ = true;
            return true;
        }
        line = rest_.substr(0, lineBreak);
        rest_.remove_prefix(lineBreak + kLineBreakSize);
        return true;
    }

private:
    std::u16string_view rest_;
    bool done_;
};

// The number at the start of `text`: blanks (space, tab, LF) are passed over anywhere inside it,
// "&H"/"&O" radix forms read as 16-bit then 32-bit two's complement, otherwise a decimal with
// optional sign, point and exponent. No digit gives 0. Values beyond a double give +-infinity.
double NumericValue(std::u16string_view text);

// RoundToInt32(NumericValue(text)), the way the command file reads its values. A plain integer,
// their usual form, is read without going through a double.
std::optional<std::int32_t> RoundedNumericValue(std::u16string_view text);

// Round half to even; nullopt when the rounded value lies outside 32 bits. Inline, so that the
// optional stays in registers in the command-file reader's loop.
inline std::optional<std::int32_t> RoundToInt32(double value) {
    // Nothing this far out fits; NaN fails the test as well. Within it, floor is exact in 64 bits.
    constexpr double kFar = 4611686018427387904.0;  // 2^62
    if (!(value > -kFar && value < kFar)) return std::nullopt;
    auto rounded = static_cast<std::int64_t>(value);  // toward zero
    if (static_cast<double>(rounded) > value) --rounded;
    const double fraction = value - static_cast<double>(rounded);
    if (fraction > 0.5 || (fraction == 0.5 && rounded % 2 != 0)) ++rounded;
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace kursomat
