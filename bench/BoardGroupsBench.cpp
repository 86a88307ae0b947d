// Rebuilding every group of a full board of the largest board type, and one
// full fill decision over a board with every third cell emptied, each beside
// the 16.7 ms frame. Laying out and linking a board, the largest type beside
// the frame and one with about 16 times its cells beside it: a linear set-up
// stays near 16.

#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/RefPtr.h"

#include "support/RatioReporter.h"

#include <cstdlib>
#include <set>
#include <vector>

namespace {

// The largest board: a hexagon of 61 cells, five to a side.
class Board {
public:
    explicit Board(bool withHoles)
    {
        engine::setRandomSeed(2024);
        _board = PomuMatrix::createWithOnGameEndCallback(nullptr);
        _board->retain();
        for (int x = 0; x <= 8; ++x)
            for (int y = 0; y <= 8; ++y)
                if (std::abs(x - y) <= 4)
                    _board->addCell(x, y);
        _board->constructCellLink();
        int i = 0;
        for (PomuCell* c : _board->getCellList()) {
            if (!(withHoles && i++ % 3 == 0))
                c->addPomu(nullptr, nullptr, nullptr, 1, engine::random() % 5 + 1);
        }
    }
    ~Board()
    {
        _board->release();
        engine::AutoreleasePool::getInstance()->clear();
    }

    const std::vector<PomuCell*>& cells() const { return _board->getCellList(); }

private:
    PomuMatrix* _board = nullptr;
};

void BM_RebuildAllGroups(benchmark::State& state)
{
    Board board(false);
    size_t groups = 0;
    for (auto _ : state) {
        std::set<PomuCell*> grouped;
        std::vector<engine::RefPtr<PomuGroup>> all;
        for (const auto& c : board.cells()) {
            if (grouped.count(c) != 0)
                continue;
            engine::RefPtr<PomuGroup> g = PomuGroup::create();
            g->scanGroupedNormalPomu(c);
            for (PomuCell* member : g->getCells())
                grouped.insert(member);
            all.push_back(g);
        }
        groups = all.size();
        benchmark::DoNotOptimize(all.data());
        state.PauseTiming();
        all.clear();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_RebuildAllGroups)->Unit(benchmark::kMicrosecond);

void BM_FullFillDecision(benchmark::State& state)
{
    Board board(true);
    int fillable = 0;
    for (auto _ : state) {
        fillable = 0;
        for (const auto& c : board.cells()) {
            PomuCell* source = nullptr;
            PomuCell* spring = nullptr;
            PomuCell* entry = nullptr;
            std::vector<PomuCell*> warps;
            fillable += c->isFillable(&source, warps, &spring, &entry) ? 1 : 0;
            benchmark::DoNotOptimize(source);
        }
    }
    state.counters["fillable"] = fillable;
}
BENCHMARK(BM_FullFillDecision)->Unit(benchmark::kMicrosecond);

// Lays out and links a hexagon of `radius` cells to a side less one (radius 4: the largest board, 61 cells).
void BM_BoardSetUp(benchmark::State& state)
{
    const int radius = static_cast<int>(state.range(0));
    size_t cells = 0;
    for (auto _ : state) {
        PomuMatrix* board = PomuMatrix::createWithOnGameEndCallback(nullptr);
        board->retain();
        for (int x = 0; x <= 2 * radius; ++x)
            for (int y = 0; y <= 2 * radius; ++y)
                if (std::abs(x - y) <= radius)
                    board->addCell(x, y);
        board->constructCellLink();
        cells = board->getCellList().size();
        benchmark::DoNotOptimize(board->findMatrix(radius, radius));
        state.PauseTiming();
        board->release();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_BoardSetUp)->Arg(4)->Arg(18)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return pomubench::runWithComparisons(argc, argv,
                                         {{"BM_RebuildAllGroups", "", "every group of a 61-cell board"},
                                          {"BM_FullFillDecision", "", "fill decision of every cell"},
                                          {"BM_BoardSetUp/4", "", "set-up of a 61-cell board"},
                                          {"BM_BoardSetUp/18", "BM_BoardSetUp/4",
                                           "set-up of 1027 cells (linear: ~17)"}});
}
