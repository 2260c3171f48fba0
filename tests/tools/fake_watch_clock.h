#pragma once
// watch's clock for tests: time moves only when slept on, and the steps scripted for a moment run
// as the clock reaches it, before the sleeper wakes.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "kursomat_check/watch/watch_clock.h"

namespace kursomat::test {

class FakeWatchClock final : public check::WatchClock {
public:
    std::int64_t Milliseconds() override { return now_; }
    void SleepUntil(std::int64_t milliseconds) override {
        now_ = std::max(now_, milliseconds);
        while (!steps_.empty() && steps_.begin()->first <= now_) {
            const auto step = steps_.extract(steps_.begin());
            step.mapped()();
        }
    }

    void At(std::int64_t milliseconds, std::function<void()> step) {
        steps_.emplace(milliseconds, std::move(step));
    }

private:
    std::int64_t now_ = 0;
    std::multimap<std::int64_t, std::function<void()>> steps_;
};

}  // namespace kursomat::test
