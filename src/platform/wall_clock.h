#pragma once

#include <cstdint>

namespace kursomat {

// The local date and time to the whole second, as seconds counted from a fixed day; it jumps
// when the user sets the clock.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t LocalSeconds() = 0;
};

}  // namespace kursomat
