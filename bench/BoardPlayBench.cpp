// The board's play as the host plays it headless: the auto-player on every
// sample stage of Resources/play, frames stepped at 60 fps with no wall clock.
// Each figure is this thread's CPU time, so a busy machine does not inflate it.
//
//  - one move: the tap to the next accepted tap, every animation stepped,
//    beside the same move shown at 60 fps (its frames / 60);
//  - the whole auto-play of the sample stages (each set up, played and
//    finished), beside the same play shown at 60 fps; the goal is a ratio
//    of 0.002 or less (500 times faster than shown);
//  - the longest single frame (or tap) of those plays, beside a 0.5 ms budget.
//    The plays are repeated and each frame counts with the least CPU it took
//    in any of them: the work is the same every time, so a longer time is the
//    machine's (caches emptied by other work, the clock slowed), not the
//    library's. The longest single measurement is printed beside it.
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
// The longest frame's budget: the goal leaves most of a 60 fps frame to drawing and the platform.
constexpr double FRAME_BUDGET_NS = 0.5e6;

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

// Where a frame of the plays falls: the stage, the move (from 1) and the frame within it (0: the tap itself).
struct FramePlace {
    int stage = 0;
    int move = 0;
    int frame = 0;
};

// What one play of every sample takes when shown, and each frame's CPU time in it (in play order, the same
// order every time).
struct Survey {
    long frames = 0;
    long moves = 0;
    std::vector<double> frameCpu;
    std::vector<FramePlace> places;
    bool ok = true;
};

Survey survey()
{
    Survey s;
    for (int id : stages()) {
        pomuhost::AutoPlay play(optionsFor(id), nullptr);
        double frameStart = 0.0;
        size_t movesSeen = 0;
        FramePlace place{id, 0, 0};
        play.setFrameHooks([&frameStart] { frameStart = threadCpuSeconds(); },
                           [&frameStart, &s, &play, &movesSeen, &place] {
                               s.frameCpu.push_back(threadCpuSeconds() - frameStart);
                               // A move is recorded once it has settled: its first hook is its tap.
                               const size_t done = play.result().moves.size();
                               if (place.move == 0 || done != movesSeen) {
                                   movesSeen = done;
                                   place.move = static_cast<int>(done) + 1;
                                   place.frame = 0;
                               } else {
                                   ++place.frame;
                               }
                               s.places.push_back(place);
                           });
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

// Plays whose frames the longest-frame figure takes the least of.
constexpr int FRAME_FIGURE_PLAYS = 5;

// The longest frame of the last figure, for the line after the comparisons.
struct LongestFrame {
    double cpu = 0.0;    // the least CPU the longest frame took in any play
    double single = 0.0; // the longest single measurement of all plays
    double median = 0.0; // the median frame, by its least CPU
    FramePlace place;
    bool measured = false;
};

LongestFrame& longestFrame()
{
    static LongestFrame figure;
    return figure;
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

// The figure is the longest frame of the sample plays, each frame taken at the least CPU it took in
// FRAME_FIGURE_PLAYS plays.
void BM_LongestFrame(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<double> least;
        std::vector<FramePlace> places;
        double single = 0.0;
        for (int k = 0; k < FRAME_FIGURE_PLAYS; ++k) {
            Survey s = survey();
            if (!s.ok || (k > 0 && s.frameCpu.size() != least.size())) {
                state.SkipWithError(s.ok ? "the sample plays differed between runs" : "a sample stage did not finish");
                return;
            }
            for (double cpu : s.frameCpu)
                single = std::max(single, cpu);
            if (k == 0) {
                least = std::move(s.frameCpu);
                places = std::move(s.places);
                continue;
            }
            for (size_t i = 0; i < least.size(); ++i)
                least[i] = std::min(least[i], s.frameCpu[i]);
        }
        if (least.empty()) {
            state.SkipWithError("the sample plays stepped no frame");
            return;
        }
        LongestFrame& figure = longestFrame();
        const auto worst = std::max_element(least.begin(), least.end());
        figure.cpu = *worst;
        figure.place = places[static_cast<size_t>(worst - least.begin())];
        figure.single = single;
        std::vector<double> sorted = least;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
        figure.median = sorted[sorted.size() / 2];
        figure.measured = true;
        state.SetIterationTime(figure.cpu);
        state.counters["frames"] = static_cast<double>(least.size());
        state.counters["single_us"] = figure.single * 1e6;
        state.counters["median_us"] = figure.median * 1e6;
    }
}
BENCHMARK(BM_LongestFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

// The median frame of the plays BM_LongestFrame measured: on a machine slowed as a whole, both figures grow
// together, so their ratio shows the longest frame's own weight.
void BM_MedianFrame(benchmark::State& state)
{
    for (auto _ : state) {
        if (!longestFrame().measured) {
            state.SkipWithError("BM_LongestFrame did not run");
            return;
        }
        state.SetIterationTime(longestFrame().median);
    }
}
BENCHMARK(BM_MedianFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);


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
                  "whole auto-play's CPU beside it shown (goal <= 0.002)"},
                 {"BM_LongestFrame/iterations:1/manual_time", "0.5 ms frame budget",
                  "longest frame's least CPU beside 0.5 ms (goal <= 1)"},
                 {"BM_LongestFrame/iterations:1/manual_time", "BM_MedianFrame/iterations:1/manual_time",
                  "longest frame beside the median frame of the same plays"}},
                {{"one move shown at 60 fps", frame * static_cast<double>(shown.frames) / static_cast<double>(shown.moves)},
                 {"the sample plays shown at 60 fps", frame * static_cast<double>(shown.frames)},
                 {"0.5 ms frame budget", FRAME_BUDGET_NS}});
        }
    }
    const LongestFrame& figure = longestFrame();
    if (code == 0 && figure.measured)
        std::printf("longest frame of the last run: stage %d, move %d, %s: %.1f us (least of %d plays; longest single measurement "
                    "%.1f us; median frame %.1f us; budget %.1f us)\n",
                    figure.place.stage, figure.place.move,
                    figure.place.frame == 0 ? "its tap" : ("frame " + std::to_string(figure.place.frame)).c_str(),
                    figure.cpu * 1e6, FRAME_FIGURE_PLAYS, figure.single * 1e6, figure.median * 1e6, FRAME_BUDGET_NS / 1e3);
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    if (code != 0)
        std::fprintf(stderr, "bench_BoardPlayBench: a sample stage did not play to its end\n");
    return code;
}
