#pragma once
// Console output of Google Benchmark plus, at the end, each measured figure
// beside its reference from the same run, as a ratio.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace pomubench {

struct Comparison {
    std::string benchmark;   // the measured benchmark's name
    std::string reference;   // a benchmark name, or empty for the 16.7 ms frame budget
    std::string label;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Comparison> comparisons) : _comparisons(std::move(comparisons)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            _nanoseconds[run.benchmark_name()] = seconds * 1e9;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-48s %14s %14s %10s\n", "comparison", "measured", "reference", "ratio");
        for (const Comparison& c : _comparisons) {
            auto m = _nanoseconds.find(c.benchmark);
            if (m == _nanoseconds.end())
                continue;
            double ref = 1e9 / 60.0;
            std::string refName = "16.7 ms frame";
            if (!c.reference.empty()) {
                auto r = _nanoseconds.find(c.reference);
                if (r == _nanoseconds.end())
                    continue;
                ref = r->second;
                refName = c.reference;
            }
            std::printf("%-48s %11.1f us %11.1f us %9.3fx  (%s vs %s)\n", c.label.c_str(), m->second / 1e3,
                        ref / 1e3, m->second / ref, c.benchmark.c_str(), refName.c_str());
        }
    }

private:
    std::vector<Comparison> _comparisons;
    std::map<std::string, double> _nanoseconds;
};

/// Runs the registered benchmarks and prints the comparisons.
inline int runWithComparisons(int argc, char** argv, std::vector<Comparison> comparisons)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(comparisons));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace pomubench
