#pragma once
// How the skills on the board pick what they act on: the piece tests every family shares and the two random
// sources they draw from.

#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"

#include "engine/Random.h"

#include <algorithm>
#include <random>
#include <vector>

namespace pomuskill {

/// The cell's piece when it is an ordinary piece (gimmick id 1) that can be deleted now, else null.
inline Pomu* deletableNormal(const PomuCell* cell)
{
    Pomu* p = cell != nullptr ? cell->getPomu() : nullptr;
    return p != nullptr && p->getGimmickId() == 1 && p->isDeletable(nullptr) ? p : nullptr;
}

/// The cell's piece when it is a deletable ordinary piece of that character.
inline Pomu* deletableNormalOf(const PomuCell* cell, int pomuId)
{
    Pomu* p = deletableNormal(cell);
    return p != nullptr && p->getPomuId() == pomuId ? p : nullptr;
}

/// One pick among n candidates (n > 0): a draw of the shared engine modulo n.
inline size_t pickIndex(size_t n) { return static_cast<size_t>(engine::random()) % n; }

/// A list shuffle with a generator of its own; it is forked from the shared engine so a seeded play replays.
template <class T> void shuffleList(std::vector<T>& list)
{
    std::mt19937 gen = engine::forkRandomEngine();
    std::shuffle(list.begin(), list.end(), gen);
}

/// Keeps `count` of the list: shuffled first when there are more.
template <class T> void shuffleAndKeep(std::vector<T>& list, int count)
{
    if (count < 0)
        count = 0;
    if (static_cast<size_t>(count) >= list.size())
        return;
    shuffleList(list);
    list.resize(static_cast<size_t>(count));
}

} // namespace pomuskill
