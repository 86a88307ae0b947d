// Reading a full master download into rows against RapidJSON's bare DOM parse of the same bytes.
// Goal: rows from the parsed document cost no more than 1.5 x the parse.

#include "support/MasterDocument.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>

namespace {

const std::string& document()
{
    static const std::string bytes = MasterDocument::generate();
    return bytes;
}

void countBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
}

// The reference: the same bytes into a DOM, nothing more. Freeing documents and rows is left out
// of every figure alike.
void DomParse(benchmark::State& state)
{
    for (auto _ : state) {
        auto parsed = std::make_unique<rapidjson::Document>();
        parsed->Parse(document().c_str(), document().size());
        benchmark::DoNotOptimize(parsed->IsObject());
        state.PauseTiming();
        parsed.reset();
        state.ResumeTiming();
    }
    countBytes(state);
}

// Every table's reader over the parsed "masterData"; freeing the rows is the holders' later clear.
void RowsFromDom(benchmark::State& state)
{
    rapidjson::Document parsed;
    parsed.Parse(document().c_str(), document().size());
    const rapidjson::Value& masterData = parsed["masterData"];
    std::size_t rows = 0;
    for (auto _ : state) {
        auto kept = MasterDocument::readAll(masterData);
        state.PauseTiming();
        rows = 0;
        for (const auto& table : kept)
            rows += table->size();
        kept.clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    countBytes(state);
}

// What a master download costs in all: parse, then every reader.
void ParseAndRows(benchmark::State& state)
{
    for (auto _ : state) {
        auto parsed = std::make_unique<rapidjson::Document>();
        parsed->Parse(document().c_str(), document().size());
        auto kept = MasterDocument::readAll((*parsed)["masterData"]);
        state.PauseTiming();
        kept.clear();
        parsed.reset();
        state.ResumeTiming();
    }
    countBytes(state);
}

// Medians of a few repetitions: other work on the machine moves single runs a lot.
BENCHMARK(DomParse)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RowsFromDom)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(ParseAndRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Keeps each run's time so the ratios to the bare parse can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Keep freed memory in the process so no figure pays for handing pages back and faulting them
    // in again: without this the bare parse, freed alone, is the one that pays.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    std::printf("master document: %.1f MB, %zu tables\n", static_cast<double>(document().size()) / 1e6,
                MasterDocument::tables().size());
    {
        // The first parse of a process pays for growing the heap; no figure should.
        rapidjson::Document warm;
        warm.Parse(document().c_str(), document().size());
        (void)MasterDocument::readAll(warm["masterData"]);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto parse = reporter.seconds.find("DomParse");
    if (parse == reporter.seconds.end() || parse->second <= 0)
        return 0;
    for (const char* name : {"RowsFromDom", "ParseAndRows"}) {
        const auto found = reporter.seconds.find(name);
        if (found != reporter.seconds.end())
            std::printf("%-24s %8.2f ms  DOM parse %8.2f ms  ratio %.2f\n", name, found->second,
                        parse->second, found->second / parse->second);
    }
    benchmark::Shutdown();
    return 0;
}
