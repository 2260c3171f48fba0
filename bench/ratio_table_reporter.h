#pragma once
// Google Benchmark's console output, then a short table of the same run: each case's time per
// file size, its ratio to the baseline of that size, and whether it meets its goal.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kursomat::bench {

// What one case must reach; a limit of 0 is no limit.
struct Goal {
    std::string_view family;
    std::int64_t bytes = 0;  // 0: every file size
    double maxRatio = 0;
    double maxSeconds = 0;
    // With a size here, maxRatio is to the same case on that size rather than to the baseline.
    std::int64_t ratioToBytes = 0;
};

class RatioTableReporter final : public benchmark::ConsoleReporter {
public:
    RatioTableReporter(std::string baselineFamily, std::vector<Goal> goals)
        : ConsoleReporter(OO_Tabular),
          baselineFamily_(std::move(baselineFamily)),
          goals_(std::move(goals)) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Measured {
        double realSeconds = 0;
        double cpuSeconds = 0;
        double bytesPerSecond = 0;
        bool isMedian = false;
    };
    using Key = std::pair<std::string, std::int64_t>;  // family, file size

    std::string GoalVerdict(const Key& key, const Measured& measured, double ratio) const;

    std::string baselineFamily_;
    std::vector<Goal> goals_;
    std::vector<Key> order_;
    std::map<Key, Measured> measured_;
};

}  // namespace kursomat::bench
