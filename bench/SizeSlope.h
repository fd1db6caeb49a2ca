#pragma once
// Benchmarks run at several sizes (--cubes=1000,2000 by default) and print how their cost grows: the
// slope of log(cost) over log(size) between the smallest and the largest size; 1 is linear.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// Takes --cubes=a,b,... out of the command line; the sizes in the order given.
inline std::vector<int> TakeSizes(int& argc, char** argv, std::vector<int> fallback = {1000, 2000}) {
    constexpr std::string_view flag = "--cubes=";
    std::vector<int> sizes;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.substr(0, flag.size()) != flag) {
            argv[kept++] = argv[i];
            continue;
        }
        std::string list(arg.substr(flag.size()));
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(',', start), list.size());
            if (end > start) sizes.push_back(std::atoi(list.substr(start, end - start).c_str()));
            start = end + 1;
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    std::erase_if(sizes, [](int n) { return n <= 0; });
    return sizes.empty() ? fallback : sizes;
}

// Milliseconds of CPU this thread has used: unlike the wall clock, not inflated by other programs on a
// busy machine, so the slope compares the work done.
inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// A block of `cubes` cubes in the proportions of `columns` x `rows`: a larger block keeps the shape, so a
// sweep cuts each cube at the same point of its course at every size and the work grows with the
// count alone (a block only grown taller has its cubes cut earlier on average, which alone makes the
// flying pieces' work grow to the power 1.5).
struct BlockSize {
    int columns = 0;
    int rows = 0;
    int Cubes() const { return columns * rows; }
};

inline BlockSize ScaledBlock(int cubes, int columns, int rows) {
    const double scale = std::sqrt(static_cast<double>(cubes) / (columns * rows));
    return {std::max(1, static_cast<int>(std::lround(columns * scale))), std::max(1, static_cast<int>(std::lround(rows * scale)))};
}

// The cost measured at each size, for the slope printed after the run: the least of the runs at that
// size, since other programs on the machine only ever add to a run's cost.
class SizeCosts {
public:
    void Record(int size, double cost) {
        const auto [it, fresh] = _costs.try_emplace(size, cost);
        if (!fresh) it->second = std::min(it->second, cost);
    }

    void PrintSlope(const char* what) const {
        if (_costs.size() < 2) return;
        const auto& [n1, c1] = *_costs.begin();
        const auto& [n2, c2] = *_costs.rbegin();
        if (c1 <= 0 || c2 <= 0) return;
        const double slope = std::log(c2 / c1) / std::log(static_cast<double>(n2) / n1);
        std::printf("%s (least of the runs): %.2f ms of CPU at %d cubes, %.2f ms at %d cubes: cost grows with the cube count to the power %.2f\n",
                    what, c1, n1, c2, n2, slope);
    }

private:
    std::map<int, double> _costs;
};

// The benchmark's main: registers `run` once per size of the command line (set up by `configure`),
// runs them, then prints the slope of the recorded costs.
template <typename Configure>
int RunAtSizes(int argc, char** argv, const char* name, void (*run)(benchmark::State&), Configure configure,
               const SizeCosts& costs, const char* what) {
    for (const int size : TakeSizes(argc, argv)) configure(benchmark::RegisterBenchmark(name, run)->Arg(size));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    costs.PrintSlope(what);
    return 0;
}

}  // namespace bench
