#pragma once
// Frame times measured by a benchmark, reported as the median and the 99th percentile against the frame budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// The value p of the way up the sorted values (nearest below), 0 ≤ p ≤ 1; values must not be empty.
inline double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

struct FrameTimeSummary {
    double medianMs = 0;
    double p99Ms = 0;
};

// Sets the counters median_ms, p99_ms, median_of_budget and p99_of_budget.
inline FrameTimeSummary ReportFrameTimes(benchmark::State& state, const std::vector<double>& frameMs) {
    const FrameTimeSummary summary{Percentile(frameMs, 0.5), Percentile(frameMs, 0.99)};
    state.counters["median_ms"] = summary.medianMs;
    state.counters["p99_ms"] = summary.p99Ms;
    state.counters["median_of_budget"] = summary.medianMs / kFrameBudgetMs;
    state.counters["p99_of_budget"] = summary.p99Ms / kFrameBudgetMs;
    return summary;
}

}  // namespace bench
