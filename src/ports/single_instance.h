#pragma once

namespace kursomat {

class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // True when another copy of the program runs in this user's session. The first copy keeps
    // its claim until it ends.
    virtual bool AnotherCopyRunning() = 0;
};

}  // namespace kursomat
