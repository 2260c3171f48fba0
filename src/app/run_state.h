/*
 * Holds a run flag and two durations in seconds, false and zero until set.
 */
#pragma once

namespace kursomat {

struct RunState {
    bool isRunning = false;
    float repeatSeconds = 0.0f;
    float waitSeconds = 0.0f;
};

}  // namespace kursomat
