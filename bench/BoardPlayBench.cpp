// The board's play as the host plays it headless: the auto-player on every
// sample stage of Resources/play, frames stepped at 60 fps with no wall clock.
// Each figure is this thread's CPU time, so a busy machine does not inflate it.
//
//  - one move: the tap to the next accepted tap, every animation stepped,
//    beside the same move shown at 60 fps (its frames / 60);
//  - the whole auto-play of the sample stages (each set up, played and
//    finished), beside the same play shown at 60 fps; the goal is a ratio
//    of 0.005 or less (200 times faster than shown);
//  - the longest single frame (or tap) of those plays, beside a 1 ms budget.
//
// The shown times come from one play of every sample before the runs: the
// plays are seeded, so every run repeats them frame for frame.

#include "HeadlessPlay.h"

#include "engine/FileUtils.h"

#include "support/RatioReporter.h"

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr uint32_t SEED = 1;

std::vector<int>& stages()
{
    static std::vector<int> ids;
    return ids;
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

pomuhost::PlayOptions optionsFor(int stageId)
{
    pomuhost::PlayOptions options;
    options.stageId = stageId;
    options.seed = SEED;
    options.resources = POMU_RESOURCES_DIR;
    return options;
}

// What one play of every sample takes when shown, and the longest frame's CPU time in it.
struct Survey {
    long frames = 0;
    long moves = 0;
    double longestFrame = 0.0;
    bool ok = true;
};

Survey survey()
{
    Survey s;
    for (int id : stages()) {
        pomuhost::AutoPlay play(optionsFor(id), nullptr);
        double frameStart = 0.0;
        play.setFrameHooks([&frameStart] { frameStart = threadCpuSeconds(); },
                           [&frameStart, &s] { s.longestFrame = std::max(s.longestFrame, threadCpuSeconds() - frameStart); });
        if (play.start())
            while (!play.ended() && play.playMove()) {
            }
        const pomuhost::PlayResult result = play.finish();
        if (!result.finished) {
            std::fprintf(stdout, "stage %d: %s\n", id, result.error.c_str());
            s.ok = false;
        }
        s.frames += result.frames;
        s.moves += static_cast<long>(result.moves.size());
    }
    return s;
}

void BM_OneMove(benchmark::State& state)
{
    std::unique_ptr<pomuhost::AutoPlay> play;
    size_t next = 0;
    long frames = 0;
    long moves = 0;
    for (auto _ : state) {
        if (play == nullptr || play->ended()) {
            if (play != nullptr)
                play->finish();
            play = std::make_unique<pomuhost::AutoPlay>(optionsFor(stages()[next++ % stages().size()]), nullptr);
            if (!play->start()) {
                state.SkipWithError(play->result().error.c_str());
                break;
            }
        }
        const double begin = threadCpuSeconds();
        const bool moved = play->playMove();
        state.SetIterationTime(threadCpuSeconds() - begin);
        if (!moved) {
            state.SkipWithError(play->result().error.c_str());
            break;
        }
        frames += play->lastMoveFrames();
        ++moves;
    }
    if (play != nullptr)
        play->finish();
    state.counters["frames/move"] = moves > 0 ? static_cast<double>(frames) / static_cast<double>(moves) : 0.0;
}
BENCHMARK(BM_OneMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WholeAutoPlay(benchmark::State& state)
{
    for (auto _ : state) {
        const double begin = threadCpuSeconds();
        long moves = 0;
        for (int id : stages()) {
            const pomuhost::PlayResult result = pomuhost::playStage(optionsFor(id), nullptr);
            if (!result.finished) {
                state.SkipWithError(result.error.c_str());
                return;
            }
            moves += static_cast<long>(result.moves.size());
        }
        state.SetIterationTime(threadCpuSeconds() - begin);
        state.counters["moves"] = static_cast<double>(moves);
    }
}
BENCHMARK(BM_WholeAutoPlay)->UseManualTime()->Unit(benchmark::kMillisecond);

// The figure is the longest frame of one play of every sample.
void BM_LongestFrame(benchmark::State& state)
{
    for (auto _ : state) {
        const Survey s = survey();
        if (!s.ok) {
            state.SkipWithError("a sample stage did not finish");
            return;
        }
        state.SetIterationTime(s.longestFrame);
    }
}
BENCHMARK(BM_LongestFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);


} // namespace

int main(int argc, char** argv)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pomu-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "bench_BoardPlayBench: no writable directory\n");
        return 1;
    }
    engine::FileUtils::getInstance()->setWritablePath(pattern + "/");
    std::string error;
    stages() = pomuhost::sampleStageIds(POMU_RESOURCES_DIR, error);
    if (stages().empty()) {
        std::fprintf(stderr, "bench_BoardPlayBench: %s\n", error.c_str());
        return 1;
    }
    int code = 0;
    {
        pomuhost::QuietEngineLog quiet(pattern + "/engine.log");
        const Survey shown = survey();
        if (!shown.ok || shown.moves == 0) {
            code = 1;
        } else {
            const double frame = 1e9 / 60.0;
            code = pomubench::runWithComparisons(
                argc, argv,
                {{"BM_OneMove/manual_time", "one move shown at 60 fps", "one move's CPU beside the move shown"},
                 {"BM_WholeAutoPlay/manual_time", "the sample plays shown at 60 fps",
                  "whole auto-play's CPU beside it shown (goal <= 0.005)"},
                 {"BM_LongestFrame/iterations:1/manual_time", "1 ms frame budget", "longest frame's CPU beside 1 ms (goal <= 1)"}},
                {{"one move shown at 60 fps", frame * static_cast<double>(shown.frames) / static_cast<double>(shown.moves)},
                 {"the sample plays shown at 60 fps", frame * static_cast<double>(shown.frames)},
                 {"1 ms frame budget", 1e6}});
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    if (code != 0)
        std::fprintf(stderr, "bench_BoardPlayBench: a sample stage did not play to its end\n");
    return code;
}
