/*
 * Turns measured lengths into absolute errors, so early and late count alike, then sorts them once
 * and reads the figures off the sorted list.
 */
#include "error_summary.h"

#include <algorithm>
#include <cmath>

namespace kursomat::bench {
namespace {

// The nearest-rank percentile of sorted values.
double Percentile(const std::vector<double>& sorted, double percent) {
    // For 5 values the 50th percentile has rank ceil(2.5) = 3, which is index 2.
    const auto rank =
        static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

ErrorSummary SummarizeErrors(const std::vector<double>& lengths, double asked) {
    std::vector<double> errors;
    errors.reserve(lengths.size());
    for (const double length : lengths) errors.push_back(std::abs(length - asked));
    std::sort(errors.begin(), errors.end());
    // Percentile needs at least one value, so an empty set leaves here with all figures zero.
    if (errors.empty()) return {};
    return {
        .count = errors.size(),
        .median = Percentile(errors, 50),
        .percentile99 = Percentile(errors, 99),
        .worst = errors.back(),
    };
}

}  // namespace kursomat::bench
