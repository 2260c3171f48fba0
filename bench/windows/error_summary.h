#pragma once
// How far a set of measured lengths strays from the length asked for.

#include <cstddef>
#include <vector>

namespace kursomat::bench {

struct ErrorSummary {
    std::size_t count = 0;
    // Of the absolute differences from the length asked for, in seconds.
    double median = 0;
    double percentile99 = 0;
    double worst = 0;
};

ErrorSummary SummarizeErrors(const std::vector<double>& lengths, double asked);

}  // namespace kursomat::bench
