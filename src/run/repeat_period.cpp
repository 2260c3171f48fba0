#include "run/repeat_period.h"

#include <optional>

#include "text/rounding.h"

namespace kursomat {

std::uint32_t RepeatIntervalMilliseconds(float repeatSeconds) {
    const double milliseconds = static_cast<double>(repeatSeconds) * 1000.0;
    if (const std::optional<std::int32_t> rounded = RoundToInt32(milliseconds)) {
        if (*rounded < 0) return 0;
        if (*rounded < static_cast<std::int32_t>(kShortestTimerPeriod)) {
            return milliseconds > 0 ? kShortestTimerPeriod : 0;
        }
        return static_cast<std::uint32_t>(*rounded);
    }
    return milliseconds > 0 ? kLongestTimerPeriod : 0;
}

}  // namespace kursomat
