// What every benchmark shares: reporting a figure as a "name: value unit" line, and timing a run.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace zkbench {

// The middle value of single runs (0 for none): steadier than the mean on a shared machine.
inline double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    return Values.empty() ? 0 : Values[Values.size() / 2];
}

inline void Report(const char* name, double value, const char* unit) {
    std::printf("%s: %g %s\n", name, value, unit);
}

// Runs at least minimumRuns times and for at least minimumMs; the mean time of one run in ms.
template <class F> double MillisecondsPerRun(F&& run, int minimumRuns, double minimumMs) {
    using clock = std::chrono::steady_clock;
    int runs = 0;
    auto start = clock::now();
    double elapsed = 0;
    while (runs < minimumRuns || elapsed < minimumMs) {
        run();
        ++runs;
        elapsed = std::chrono::duration<double, std::milli>(clock::now() - start).count();
    }
    return elapsed / runs;
}

// Runs exactly runs times; the mean time of one run in microseconds.
template <class F> double MicrosecondsPerRun(F&& run, int runs) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        run();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / runs;
}

} // namespace zkbench
