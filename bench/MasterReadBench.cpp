// Reading a full master download into rows against RapidJSON's bare DOM parse of the same bytes.
// Goal: reading into rows costs no more than 1.5 x the parse.

#include "support/MasterDocument.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <memory>
#include <string>

namespace {

const std::string& document()
{
    static const std::string bytes = MasterDocument::generate();
    return bytes;
}

const rapidjson::Value& masterDataOf(const rapidjson::Value& reply)
{
    static const rapidjson::Value none;
    const rapidjson::Value* masterData = JsonUtil::FindMember(reply, "masterData");
    return masterData ? *masterData : none;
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
    const rapidjson::Value& masterData = masterDataOf(parsed);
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
        auto kept = MasterDocument::readAll(masterDataOf(*parsed));
        state.PauseTiming();
        kept.clear();
        parsed.reset();
        state.ResumeTiming();
    }
    countBytes(state);
}

// Long runs: other work on the machine moves short ones a lot.
BENCHMARK(DomParse)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(RowsFromDom)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(ParseAndRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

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
        (void)MasterDocument::readAll(masterDataOf(warm));
    }
    pomubench::RatioReporter reporter({
        {"RowsFromDom/min_time:2.000/real_time", "DomParse/min_time:2.000/real_time",
         "rows from the parsed document"},
        {"ParseAndRows/min_time:2.000/real_time", "DomParse/min_time:2.000/real_time", "parse, then rows"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
