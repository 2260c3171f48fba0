#pragma once

#include <cstdint>

namespace kursomat {

// A timer of the user-interface thread; its owner is told of each expiry through the message
// queue.
class PeriodicTimer {
public:
    virtual ~PeriodicTimer() = default;
    // 0 disarms it, which always succeeds; any other value (re)arms it with that period in
    // milliseconds. False when the system refused to arm it.
    virtual bool SetInterval(std::uint32_t milliseconds) = 0;
};

}  // namespace kursomat
