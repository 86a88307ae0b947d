#pragma once
// Console output of Google Benchmark plus, at the end, each measured figure
// beside its reference from the same run, as a ratio. With repetitions
// (--benchmark_repetitions) a figure is the median of the repetitions, so one
// disturbed repetition on a busy machine does not decide it; without, the
// single run's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace pomubench {

struct Comparison {
    std::string benchmark;   // the measured benchmark's name
    std::string reference;   // a benchmark name, a fixed reference's name, or empty for the 16.7 ms frame budget
    std::string label;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Comparison> comparisons, std::map<std::string, double> fixed = {})
        : _comparisons(std::move(comparisons)), _fixed(std::move(fixed))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const double ns = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                _nanoseconds[name] = ns;
                _medians[name] = static_cast<int>(run.repetitions);
            } else if (run.run_type == Run::RT_Iteration && !_medians.count(name)) {
                _nanoseconds[name] = ns;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-48s %14s %14s %10s  %s\n", "comparison", "measured", "reference", "ratio", "(figures)");
        for (const Comparison& c : _comparisons) {
            auto m = _nanoseconds.find(c.benchmark);
            if (m == _nanoseconds.end())
                continue;
            double ref = 1e9 / 60.0;
            std::string refName = "16.7 ms frame";
            if (!c.reference.empty()) {
                auto r = _nanoseconds.find(c.reference);
                auto f = _fixed.find(c.reference);
                if (r != _nanoseconds.end())
                    ref = r->second;
                else if (f != _fixed.end())
                    ref = f->second;
                else
                    continue;
                refName = c.reference;
            }
            auto reps = _medians.find(c.benchmark);
            const std::string how =
                reps == _medians.end() ? std::string("one run") : "median of " + std::to_string(reps->second);
            // Three significant digits: a ratio far below 1 (0.00105) keeps its figure.
            std::printf("%-48s %11.1f us %11.1f us %9.3gx  (%s vs %s, %s)\n", c.label.c_str(), m->second / 1e3,
                        ref / 1e3, m->second / ref, c.benchmark.c_str(), refName.c_str(), how.c_str());
        }
    }

private:
    std::vector<Comparison> _comparisons;
    std::map<std::string, double> _fixed;       // reference name -> nanoseconds known before the run
    std::map<std::string, double> _nanoseconds;
    std::map<std::string, int> _medians; // benchmark -> repetitions its figure is the median of
};

/// Runs the registered benchmarks and prints the comparisons; `fixed` names references that are not benchmarks
/// (in nanoseconds).
inline int runWithComparisons(int argc, char** argv, std::vector<Comparison> comparisons,
                              std::map<std::string, double> fixed = {})
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(comparisons), std::move(fixed));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace pomubench
