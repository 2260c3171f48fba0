#pragma once

#include "platform/wall_clock.h"

namespace kursomat::win32 {

// The local time of day and date, as whole seconds since 1 January 1601.
class LocalWallClock final : public WallClock {
public:
    std::int64_t LocalSeconds() override;
};

}  // namespace kursomat::win32
