#pragma once
// Frame benches: their times reported as the median and the 99th percentile, and a bench run
// once headless and once in a real window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/BenchBackend.h"

namespace grovekeep::bench {

inline double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// The counters of a bench that timed its frames (milliseconds each).
inline void ReportFrameTimes(benchmark::State& state, const std::vector<double>& ms) {
    if (ms.empty()) return;
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["frames"] = static_cast<double>(ms.size());
}

// Registers `run` as `headless` and, in a window (run under xvfb-run: a frame also shows
// itself), as `inAWindow`; each runs once, timed in milliseconds.
inline bool RegisterOnBothSurfaces(const char* headless, const char* inAWindow,
                                   void (*run)(benchmark::State&, Surface)) {
    for (auto [name, surface] :
         {std::pair{headless, Surface::Headless}, std::pair{inAWindow, Surface::Window}})
        benchmark::RegisterBenchmark(name, run, surface)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}

}  // namespace grovekeep::bench
