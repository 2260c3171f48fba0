#pragma once
// Rounding half to even into 32 bits, with a failure for a value beyond them: the command file's
// values, the playback's steps and offsets, and the repeat period are rounded alike.

#include <cfloat>
#include <cstdint>
#include <limits>
#include <optional>

// Each operation on doubles rounds to double (SSE2 on x86): x87's wider intermediates would
// round some of the values and periods that reach this rule the other way (the 32-bit builds
// ask for -msse2 -mfpmath=sse).
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round each operation to double");

namespace kursomat {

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
