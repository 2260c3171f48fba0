#pragma once
// The small text and number rules shared by the settings file, the command file, the playback
// and the countdown: line splitting, the leading number of a text, and rounding half to even with
// an overflow failure.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace kursomat {

// The pieces of a text between CR LF pairs, one at a time; a lone CR or LF stays inside its piece.
// The empty text gives no pieces. The pieces view the text. For the settings' characters and for
// the bytes of data.xml, whose code page keeps CR and LF their own bytes.
template <class Char>
class LineCursor {
public:
    using View = std::basic_string_view<Char>;

    explicit LineCursor(View text) : rest_(text), done_(text.empty()) {}

    // nullopt once every piece was given.
    std::optional<View> Next() {
        static constexpr Char kLineBreak[] = {Char('\r'), Char('\n')};
        const View lineBreak(kLineBreak, 2);
        if (done_) return std::nullopt;
        const std::size_t at = rest_.find(lineBreak);
        if (at == View::npos) {
            done_ = true;
            return rest_;
        }
        const View line = rest_.substr(0, at);
        rest_.remove_prefix(at + lineBreak.size());
        return line;
    }

private:
    View rest_;
    bool done_;
};

// Every piece LineCursor gives of `text`.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

// The number at the start of `text`: blanks (space, tab, LF) are passed over anywhere inside it,
// "&H"/"&O" radix forms read as 16-bit then 32-bit two's complement, otherwise a decimal with
// optional sign, point and exponent. No digit gives 0. Values beyond a double give +-infinity.
double LeadingNumber(std::u16string_view text);

// RoundToInt32(LeadingNumber(text)), the way the command file reads its values. A plain integer,
// their usual form, is read without going through a double.
std::optional<std::int32_t> RoundedLeadingNumber(std::u16string_view text);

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
