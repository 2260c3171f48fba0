/*
 * Reads the two settings in seconds out of one text, each line giving its leading number narrowed
 * to single precision.
 */
#include "text/settings.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "text/leading_number.h"
#include "text/line_cursor.h"

namespace kursomat {
namespace {

// A value beyond single precision is kept as an infinity of its sign.
float NarrowToSingle(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (std::abs(value) > kLargest) return value > 0 ? kInfinity : -kInfinity;
    return static_cast<float>(value);
}

float SettingValue(std::u16string_view line) {
    std::u16string pointed(line);
    // LeadingNumber knows only the point, so "1,5" becomes "1.5" in a copy; left as it was, it
    // would read as 1.
    for (char16_t& c : pointed) {
        if (c == u',') c = u'.';
    }
    return NarrowToSingle(LeadingNumber(pointed));
}

}  // namespace

Settings ParseSettings(std::u16string_view text) {
    const std::vector<std::u16string_view> lines = SplitLines(text);
    // A closing CR LF counts: "5" with one gives two pieces, and the empty second reads as 0.
    if (lines.size() < 2) return {};
    return {SettingValue(lines[0]), SettingValue(lines[1])};
}

}  // namespace kursomat
