// 500 players of a 60-part animation advanced by one frame, beside the 16.7 ms
// frame budget, and the bare baked-state copy the player makes per part as the
// floor of what a frame can cost.

#include "UI/Player/AnimationPlayer.h"
#include "engine/testing/EngineTesting.h"
#include "engine/anim/ResourceManager.h"

#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int PLAYERS = 500;
// Also the row length used to index the baked states, so it must equal the number of parts
// makeProject writes: the root plus parts 1 to 59.
constexpr int PARTS = 60;
// The last key and the "closed" label in makeProject are written as 119, this count less one, and
// have to change with it.
constexpr int FRAMES = 120;

// A pack of 60 parts under one root, each eased between three keys.
std::string makeProject()
{
    std::string parts = R"({"name":"root","type":"null"})";
    std::string tracks;
    for (int i = 1; i < PARTS; ++i) {
        std::string name = "part_" + std::to_string(i);
        // Parts 1 to 9 hang from the root (index 0) and later ones from their last digit: part 23
        // from part 3, part 40 from the root. A parent thus always precedes its children, and no
        // part is more than two levels deep.
        parts += R"(,{"name":")" + name + R"(","parent":)" + std::to_string(i < 10 ? 0 : i % 10) + "}";
        if (!tracks.empty())
            tracks += ",";
        tracks += "\"" + name + R"(":{"cellMap":"map","cell":"c","keys":[{"frame":0,"x":0,"y":0,"opacity":0},)" +
                  R"({"frame":60,"x":100,"rotation":90,"opacity":255},{"frame":119,"x":0,"scaleX":2}]})";
    }
    return R"({"cellMaps":[{"name":"map","imagePath":"","cells":[{"name":"c","width":10,"height":10}]}],)"
           R"("animePacks":[{"name":"bench","parts":[)" +
           parts + R"(],"animations":[{"name":"anime","fps":60,"frameCount":)" + std::to_string(FRAMES) +
           R"(,"labels":{"open":0,"closed":119},"parts":{)" + tracks + "}}]}]}";
}

void registerProject()
{
    std::string error;
    auto project = ss::ProjectData::parse(makeProject(), error);
    if (!project) {
        std::fprintf(stderr, "bench project: %s\n", error.c_str());
        std::abort();
    }
    ss::ResourceManager::getInstance()->addDataWithKey("bench", project, "", "");
}

void BM_BakedStateCopy(benchmark::State& state)
{
    registerProject();
    const ss::ProjectData* project = ss::ResourceManager::getInstance()->getEntry("bench")->project.get();
    const ss::AnimationData& anime = project->packs[0].animations[0];
    std::vector<ss::PartState> shown(PARTS);
    int frame = 0;
    for (auto _ : state) {
        for (int p = 0; p < PLAYERS; ++p) {
            // States lie frame by frame, one per part, so frame 2 starts at index 120.
            const ss::PartState* row = anime.states.data() + static_cast<size_t>(frame) * PARTS;
            for (int i = 0; i < PARTS; ++i)
                shown[static_cast<size_t>(i)] = row[i];
            // Makes the copies count as used, so that the optimizer can't drop them.
            benchmark::DoNotOptimize(shown.data());
        }
        // One iteration is one frame for all players, as in the other benchmark, which lets the
        // two times be compared directly. After frame 119 it wraps to 0.
        frame = (frame + 1) % FRAMES;
    }
}
BENCHMARK(BM_BakedStateCopy)->Unit(benchmark::kMicrosecond);

void BM_Advance500Players(benchmark::State& state)
{
    // Reset before registering, so the pack is in place for the players whatever the reset drops.
    engine::testing::resetEngine();
    registerProject();
    std::vector<engine::RefPtr<AnimationPlayer>> players;
    for (int i = 0; i < PLAYERS; ++i) {
        AnimationPlayer* player = AnimationPlayer::create("bench");
        player->play("bench/anime", "open", "closed", 0);
        // The reference keeps each player alive through the timed loop, as no parent node holds
        // it.
        players.emplace_back(player);
    }
    for (auto _ : state)
        for (auto& player : players)
            player->update(1.0f / 60.0f);
    // The players go before the engine is reset, so none is destroyed after it.
    players.clear();
    engine::testing::resetEngine();
}
BENCHMARK(BM_Advance500Players)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The names must match the registered benchmark functions, so renaming one means changing it
    // here too.
    return pomubench::runWithComparisons(
        argc, argv,
        {{"BM_Advance500Players", "", "500 players x 60 parts, one frame"},
         {"BM_Advance500Players", "BM_BakedStateCopy", "500 players vs their bare state copies"}});
}
