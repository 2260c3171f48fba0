/*
 * Gathers one measurement per benchmark family and file size while Google Benchmark reports its
 * runs, then prints them as a table at the end. ReportRuns fills measured_ and order_; Finalize
 * reads both, works out each ratio and asks GoalVerdict for the last column. Ratios wait until
 * Finalize because a case may be reported before the one it is compared with.
 */
#include "ratio_table_reporter.h"

#include <cstdio>
#include <ostream>

namespace kursomat::bench {
namespace {

// The format must take a double and then a string, in that order; a result beyond 31 characters is
// cut.
std::string Format(const char* format, double value, const char* unit) {
    char text[32];
    std::snprintf(text, sizeof text, format, value, unit);
    return text;
}

// Only exact multiples get the larger unit: 52428800 gives 50 MB, while 1536 stays 1536 B.
std::string SizeLabel(std::int64_t bytes) {
    if (bytes % (1 << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes % (1 << 10) == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " B";
}

std::string TimeLabel(double seconds) {
    if (seconds < 1e-3) return Format("%.1f %s", seconds * 1e6, "us");
    if (seconds < 1) return Format("%.2f %s", seconds * 1e3, "ms");
    return Format("%.3f %s", seconds, "s");
}

std::string ThroughputLabel(double bytesPerSecond) {
    const double megabytes = bytesPerSecond / (1 << 20);
    if (megabytes < 1024) return Format("%.0f %s", megabytes, "MB/s");
    return Format("%.2f %s", megabytes / 1024, "GB/s");
}

}  // namespace

void RatioTableReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions only the median stands for a case; without, its one run does.
        const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool isSingle = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (run.error_occurred || !(isMedian || isSingle)) continue;
        // The benchmark's argument is taken as the file size, so a reported case needs a numeric
        // one: std::stoll throws on an empty string.
        const Key key{run.run_name.function_name, std::stoll(run.run_name.args)};
        // The map sorts by key, so order_ keeps the order of first report; a repeated case
        // replaces its figures but keeps its row.
        if (!measured_.contains(key)) order_.push_back(key);
        // The multiplier is units per second, 1e6 for microseconds, so an adjusted time of 2500
        // becomes 0.0025 s.
        const double toSeconds = 1 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const auto throughput = run.counters.find("bytes_per_second");
        measured_[key] = {
            .realSeconds = run.GetAdjustedRealTime() * toSeconds,
            .cpuSeconds = run.GetAdjustedCPUTime() * toSeconds,
            .bytesPerSecond = throughput == run.counters.end() ? 0.0 : throughput->second.value,
            .isMedian = isMedian,
        };
    }
}

// Joins the limits of every goal that fits this case; one missed limit makes the whole verdict
// MISSED. An IdleTick at 50 MB taking 12 us against 8 us at 1 KB, with a maxRatio of 10, gives "<=
// 10x of 1 KB (1.50x): met".
std::string RatioTableReporter::GoalVerdict(const Key& key, const Measured& measured,
                                            double ratio) const {
    std::string limits;
    bool met = true;
    for (const Goal& goal : goals_) {
        if (goal.family != key.first || (goal.bytes != 0 && goal.bytes != key.second)) continue;
        if (goal.maxRatio > 0 && goal.ratioToBytes != 0) {
            const auto reference = measured_.find({key.first, goal.ratioToBytes});
            const double sizeRatio = reference == measured_.end()
                                         ? 0.0
                                         : measured.cpuSeconds / reference->second.cpuSeconds;
            limits += (limits.empty() ? "" : ", ") +
                      Format("<= %.0fx of ", goal.maxRatio, SizeLabel(goal.ratioToBytes).c_str()) +
                      Format("(%.2f%s)", sizeRatio, "x");
            // Without a measured reference size the ratio shows as 0.00x, and the lookup test
            // keeps that zero from counting as met.
            met = met && reference != measured_.end() && sizeRatio <= goal.maxRatio;
        } else if (goal.maxRatio > 0) {
            limits += (limits.empty() ? "" : ", ") + Format("<= %.0f%s", goal.maxRatio, "x");
            met = met && ratio <= goal.maxRatio;
        }
        if (goal.maxSeconds > 0) {
            limits += (limits.empty() ? "" : ", ") + ("< " + TimeLabel(goal.maxSeconds));
            met = met && measured.cpuSeconds < goal.maxSeconds;
        }
    }
    if (limits.empty()) return "";
    return limits + (met ? ": met" : ": MISSED");
}

void RatioTableReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    const bool medians = !measured_.empty() && measured_.begin()->second.isMedian;
    out << "\nReading data.xml, " << (medians ? "median of the repetitions" : "one run each")
        << "; ratio = CPU time / CPU time of " << baselineFamily_ << " on the same file\n";
    char line[160];
    std::snprintf(line, sizeof line, "%-15s %7s %11s %11s %11s %8s  %s\n", "case", "file", "wall",
                  "CPU", "throughput", "ratio", "goal");
    out << line;
    for (const Key& key : order_) {
        const Measured& measured = measured_.at(key);
        // Matching on the same size gives the baseline's own rows 1.00x; a size without a baseline
        // measurement shows 0.00x.
        const auto baseline = measured_.find({baselineFamily_, key.second});
        const double ratio =
            baseline == measured_.end() ? 0.0 : measured.cpuSeconds / baseline->second.cpuSeconds;
        std::snprintf(line, sizeof line, "%-15s %7s %11s %11s %11s %7.2fx  %s\n", key.first.c_str(),
                      SizeLabel(key.second).c_str(), TimeLabel(measured.realSeconds).c_str(),
                      TimeLabel(measured.cpuSeconds).c_str(),
                      ThroughputLabel(measured.bytesPerSecond).c_str(), ratio,
                      GoalVerdict(key, measured, ratio).c_str());
        out << line;
    }
    out.flush();
}

}  // namespace kursomat::bench
