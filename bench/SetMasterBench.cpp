// Loading a full master download into the data holders (GameManager::setMaster) against
// RapidJSON's bare DOM parse of the same bytes.

#include "App/GameManager.h"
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

void countBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
}

// Every figure starts from empty holders; freeing documents and rows is left out of all alike.
void freshHolders()
{
    GameManager::deleteGameManager();
    (void)GameManager::getInstance();
}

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

// The holders' clear and fill over the parsed reply.
void SetMaster(benchmark::State& state)
{
    rapidjson::Document parsed;
    parsed.Parse(document().c_str(), document().size());
    for (auto _ : state) {
        state.PauseTiming();
        freshHolders();
        state.ResumeTiming();
        benchmark::DoNotOptimize(GameManager::getInstance()->setMaster(parsed));
    }
    countBytes(state);
}

// What a master download costs the client in all: parse, then setMaster.
void ParseAndSetMaster(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshHolders();
        state.ResumeTiming();
        auto parsed = std::make_unique<rapidjson::Document>();
        parsed->Parse(document().c_str(), document().size());
        benchmark::DoNotOptimize(GameManager::getInstance()->setMaster(*parsed));
        state.PauseTiming();
        parsed.reset();
        state.ResumeTiming();
    }
    countBytes(state);
}

// Long runs: other work on the machine moves short ones a lot.
BENCHMARK(DomParse)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SetMaster)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(ParseAndSetMaster)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Freed memory stays in the process, so no figure pays for returning pages and faulting them in.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    std::printf("master document: %.1f MB\n", static_cast<double>(document().size()) / 1e6);
    {
        // The first parse of a process pays for growing the heap; no figure should.
        rapidjson::Document warm;
        warm.Parse(document().c_str(), document().size());
        (void)GameManager::getInstance()->setMaster(warm);
        freshHolders();
    }
    pomubench::RatioReporter reporter({
        {"SetMaster/min_time:2.000/real_time", "DomParse/min_time:2.000/real_time", "setMaster over the parsed reply"},
        {"ParseAndSetMaster/min_time:2.000/real_time", "DomParse/min_time:2.000/real_time", "parse, then setMaster"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    GameManager::deleteGameManager();
    return 0;
}
