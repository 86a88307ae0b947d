/*
 * Decides where falling pieces wait when several share a warp. Each warp-in has a queue of
 * destination cells, kept downstream first, and a destination's place in it tells how many cells
 * in front of the warp-in its piece stands. The push functions enter a destination, the getMovable
 * functions turn its place into a cell, and the pop functions take it out again. Apart from the
 * queues, a cell can have a stack of warp-ins its piece still has to pass. The maps are keyed by
 * cell pointers and own no cells.
 */
#include "Game/Pomu/PomuFillWarpManager.h"

#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

namespace {

// Bounds every walk so a warp loop in bad stage data ends.
constexpr int MAX_WALK = 512;

} // namespace

PomuFillWarpManager* PomuFillWarpManager::_instance = nullptr;

PomuFillWarpManager* PomuFillWarpManager::getInstance()
{
    if (_instance == nullptr)
        _instance = new PomuFillWarpManager();
    return _instance;
}

// Forgets the cell pointers of the last refill; the instance itself stays.
void PomuFillWarpManager::clear()
{
    _willWarpQueues.clear();
    _warpRoutes.clear();
}

void PomuFillWarpManager::setRoutingWarpInCell(PomuCell* cell, const std::vector<PomuCell*>& warpIns)
{
    _warpRoutes[cell] = warpIns;
}

bool PomuFillWarpManager::existRoutingWarpIn(PomuCell* cell) const
{
    // A route that was popped empty stays in the map, so a missing entry and an empty one must
    // count alike.
    auto it = _warpRoutes.find(cell);
    return it != _warpRoutes.end() && !it->second.empty();
}

PomuCell* PomuFillWarpManager::getRoutingWarpInCell(PomuCell* cell) const
{
    auto it = _warpRoutes.find(cell);
    if (it == _warpRoutes.end() || it->second.empty())
        return nullptr;
    return it->second.back();
}

void PomuFillWarpManager::popRoutingWarpInCell(PomuCell* cell)
{
    auto it = _warpRoutes.find(cell);
    if (it != _warpRoutes.end() && !it->second.empty())
        it->second.pop_back();
}

// Walks from a towards the front, against the fall, and jumps from a warp-out to its paired cell.
// True means that a lies downstream of b; a cell also comes before itself, so callers must leave
// that pair out.
bool PomuFillWarpManager::comesBefore(PomuCell* a, PomuCell* b)
{
    PomuCell* cur = a;
    for (int step = 0; cur != nullptr && step < MAX_WALK; ++step) {
        if (cur == b)
            return true;
        cur = cur->hasWarpOut() ? cur->getWarpPairCell() : cur->getFrontDirectionConsiderBlocking();
    }
    return false;
}

void PomuFillWarpManager::pushPomuFillWillWarp(PomuCell* warpIn, PomuCell* destination)
{
    std::vector<PomuCell*>& queue = _willWarpQueues[warpIn];
    if (std::find(queue.begin(), queue.end(), destination) == queue.end())
        queue.push_back(destination);
    if (queue.size() < 2)
        return;
    // "Comes before" orders only cells on one another's path; it is no strict weak order over the whole
    // queue, and an adjacent-swap sort could leave a downstream cell behind an unrelated one that stands
    // behind it in turn. A stable topological pass keeps every path order and otherwise the arrival order.
    std::vector<PomuCell*> rest = queue;
    queue.clear();
    // Each round takes the earliest arrival that no other waiting cell comes before. With arrivals
    // B, X, A, where A comes before B and X is unrelated, the queue becomes X, A, B.
    while (!rest.empty()) {
        auto free = std::find_if(rest.begin(), rest.end(), [&rest](PomuCell* c) {
            return std::none_of(rest.begin(), rest.end(),
                                [c](PomuCell* other) { return other != c && comesBefore(other, c); });
        });
        // A loop of warps puts every cell before every other; the arrival order is kept then.
        if (free == rest.end())
            free = rest.begin();
        queue.push_back(*free);
        rest.erase(free);
    }
}

// For a piece that stops short of the warps: it is entered at every warp-in downstream of its
// destination, so that pieces bound for those warps leave it room.
void PomuFillWarpManager::pushPomuFillWillNotWarp(PomuCell* destination)
{
    PomuCell* cur = destination;
    for (int step = 0; cur != nullptr && step < MAX_WALK; ++step) {
        if (cur->hasWarpIn())
            pushPomuFillWillWarp(cur, destination);
        cur = cur->getBackDirectionConsiderBlocking();
    }
}

// Goes on downstream from the given warp-in and takes the destination out of each queue it meets,
// not just the first.
void PomuFillWarpManager::popPomuFillWillWarp(PomuCell* warpIn, PomuCell* destination)
{
    PomuCell* cur = warpIn;
    for (int step = 0; cur != nullptr && step < MAX_WALK; ++step) {
        if (cur->hasWarpIn()) {
            auto it = _willWarpQueues.find(cur);
            if (it != _willWarpQueues.end()) {
                auto& q = it->second;
                q.erase(std::remove(q.begin(), q.end(), destination), q.end());
            }
        }
        cur = cur->getBackDirectionConsiderBlocking();
    }
}

void PomuFillWarpManager::popPomuFillWillNotWarp(PomuCell* destination)
{
    PomuCell* cur = destination;
    for (int step = 0; cur != nullptr && step < MAX_WALK; ++step) {
        if (cur->hasWarpIn())
            popPomuFillWillWarp(cur, destination);
        cur = cur->getBackDirectionConsiderBlocking();
    }
}

// Gives the destination itself when the way to it from the waiting place is clear, otherwise the
// waiting place. A warp-in without a queue gets an empty one here.
PomuCell* PomuFillWarpManager::getMovableCellOnWillWarp(PomuCell* warpIn, PomuCell* destination)
{
    std::vector<PomuCell*>& queue = _willWarpQueues[warpIn];
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [](PomuCell* d) {
                                   // A piece that already stands in its destination no longer
                                   // waits, and dropping it moves the others one place up.
                                   const Pomu* p = d->getPomu();
                                   return p != nullptr && p->getMainPlayer() != nullptr
                                       && p->getMainPlayer()->getPosition() == d->getIndex().getPosition();
                               }),
                queue.end());
    auto it = std::find(queue.begin(), queue.end(), destination);
    // An unlisted destination gets n equal to the queue's size and so waits behind all others.
    // With n = 2 the place is two cells in front of the warp-in.
    const long n = it - queue.begin();

    PomuCell* c = warpIn;
    for (long i = 0; i < n && c != nullptr; ++i) {
        PomuCell* next = c->getFrontDirection();
        if (next == nullptr)
            break;
        c = next;
    }
    // From the waiting place the search goes on towards the front; a wall, a blocking cover, a
    // boss or a blocking gimmick that cannot move ends it.
    for (PomuCell* w = c; w != nullptr;) {
        if (w == destination)
            return destination;
        if (w->hasFrontWall(true) || w->hasBlockingOuterGimmick() || w->existBoss()
            || (w->getInnerGimmick() != nullptr && w->getInnerGimmick()->isBlocking()
                && !w->getInnerGimmick()->isMove()))
            break;
        w = w->getFrontDirection();
    }
    return c;
}

PomuCell* PomuFillWarpManager::getMovableCellOnWillNotWarp(PomuCell* destination)
{
    PomuCell* best = nullptr;
    bool met = false;
    PomuCell* cur = destination;
    for (int step = 0; cur != nullptr && step < MAX_WALK; ++step) {
        if (cur->hasWarpIn()) {
            met = true;
            PomuCell* answer = getMovableCellOnWillWarp(cur, destination);
            if (answer == nullptr)
                return nullptr;
            // With several warp-ins downstream, the answer with the largest x + y holds; on a tie
            // the one found first stays.
            if (best == nullptr
                || answer->getIndex().x + answer->getIndex().y > best->getIndex().x + best->getIndex().y)
                best = answer;
        }
        cur = cur->getBackDirectionConsiderBlocking();
    }
    // Null also comes back when no warp-in lies downstream, so it does not by itself tell that the
    // piece is queued.
    return met ? best : nullptr;
}

std::vector<PomuCell*> PomuFillWarpManager::getWillWarpQueue(PomuCell* warpIn) const
{
    auto it = _willWarpQueues.find(warpIn);
    return it == _willWarpQueues.end() ? std::vector<PomuCell*>() : it->second;
}
