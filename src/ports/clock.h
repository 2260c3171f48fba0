#pragma once

namespace kursomat {

// Seconds as a real number; readings never fall back, across midnight included.
class SecondsClock {
public:
    virtual ~SecondsClock() = default;
    virtual double Seconds() = 0;
};

}  // namespace kursomat
