/*
 * Gathers board cells into a group and carries out their deletion or merge. The scans put cells
 * that lose something into _cells and cells that are only hit into _targets, raising protect flags
 * so that one shape does not hit a cell twice; the target scans follow nearly the same shapes but
 * only write to a borrowed list. Once the scans are done, the aggregate functions count the group
 * and deletePomu starts the animations with staggered delays. Completions are counted, and the
 * last one runs the callback, after a slide and a change when a special piece is made. Merging
 * special pieces runs in two counted rounds of its own.
 */
#include "Game/Pomu/PomuGroup.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Data/GimmickInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickCookieCan.h"
#include "Game/Gimmick/PomuGimmickPopcorn.h"
#include "Game/Gimmick/PomuGimmickRocketCandy.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuCountMap.h"
#include "Game/Pomu/PomuNotice.h"
#include "Master/SuperpomuBossFactorMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"
#include "Wnd/Puzzle/PuzzleScoreAnimeManager.h"

#include "engine/Random.h"
#include "engine/RefPtr.h"

#include <algorithm>
#include <cstdlib>
#include <climits>
#include <deque>
#include <mutex>
#include <new>

// 10002 and 10003 are the vertical and horizontal line pieces, 10001 is the circle and 20000 the
// rainbow. The scans, the combinations and the deletion below all branch on these numbers.
const std::vector<GimmickId> SUPER_POMU_IDS = {10002, 10003, 10001, 20000};

namespace {

// The ring of cells around the multi-cell gimmick covering `from`, each with the footprint cell it borders,
// in the fill's visiting order; empty when no such gimmick covers it.
std::vector<std::pair<PomuCell*, PomuCell*>> coverRing(PomuCell* from)
{
    std::vector<std::pair<PomuCell*, PomuCell*>> out;
    // At most one cover counts, the largest first; the neighbours are then taken relative to its
    // main cell, whichever covered cell the scan started from.
    PomuBase* large = from->getLargeGimmick();
    PomuBase* three = large == nullptr ? from->get3SquaresGimmick() : nullptr;
    PomuBase* two = large == nullptr && three == nullptr ? from->get2SquaresGimmick() : nullptr;
    PomuBase* cover = large != nullptr ? large : three != nullptr ? three : two;
    PomuCell* m = cover != nullptr ? cover->getPomuCell() : nullptr;
    if (m == nullptr)
        return out;
    // Only the footprint side is tested here; a null outer cell may go in, as fillStep turns it
    // away.
    auto put = [&out](PomuCell* f, PomuCell* c) {
        if (f != nullptr)
            out.emplace_back(f, c);
    };
    put(m, m->getBack());
    // A 2-squares cover has no left part, so it gives up to 5 pairs; a 3-squares one gives up to 9
    // and a large one up to 10.
    if (two == nullptr) {
        PomuCell* l = m->getLeftFront();
        if (l != nullptr) {
            put(l, l->getBack());
            put(l, l->getLeftBack());
            put(l, l->getLeftFront());
            put(l, l->getFront());
        }
    }
    PomuCell* r = m->getRightFront();
    if (r != nullptr) {
        put(r, r->getBack());
        put(r, r->getRightBack());
        put(r, r->getRightFront());
        put(r, r->getFront());
    }
    if (large != nullptr && m->getFront() != nullptr)
        put(m->getFront(), m->getFront()->getFront());
    return out;
}

// The cells of a covering gimmick's footprint, or the cell alone.
std::vector<PomuCell*> footprint(PomuCell* cell)
{
    PomuBase* in = cell->getInner();
    if (in != nullptr && (in->isLargeGimmick() || in->is3SquaresGimmick() || in->is2SquaresGimmick())) {
        std::vector<PomuCell*> out;
        for (PomuCell* c : in->getPomuCellList())
            if (c != nullptr)
                out.push_back(c);
        return out;
    }
    return {cell};
}

} // namespace

// The group is autoreleased, so whoever wants to keep it must take a reference of its own. Null
// when there is no memory.
PomuGroup* PomuGroup::create()
{
    auto* g = new (std::nothrow) PomuGroup();
    if (g == nullptr)
        return nullptr;
    g->autorelease();
    return g;
}

// Makes the group ready for another scan. The list of the target scans is borrowed and only
// forgotten, and protect flags already raised on cells stay raised.
void PomuGroup::clear()
{
    _cells.clear();
    _chains.clear();
    _targets.clear();
    _boss = nullptr;
    _notice = nullptr;
    _targetScanList = nullptr;
    _onDeleted = nullptr;
    _combinationCallback = nullptr;
    _selected = false;
    _showScore = false;
    _gimmickScoreUnit = 0;
    _rainbowPomuId = 0;
    _completedCount = 0;
    _pendingNormalDeletes = 0;
    _pendingMoves = 0;
    _destinationId = -1;
}

void PomuGroup::add(PomuCell* cell)
{
    if (cell == nullptr)
        return;
    // Storing the main cell keeps a multi-cell gimmick in the group once, whichever of its cells
    // was reached. The order of arrival is kept, and playPomuGuide looks at the first entry.
    PomuCell* main = cell->getCoveringMainCell();
    if (std::find(_cells.begin(), _cells.end(), main) == _cells.end())
        _cells.push_back(main);
}

bool PomuGroup::contains(PomuCell* cell) const
{
    if (cell == nullptr)
        return false;
    // Must map to the main cell just as add does, or the fill would take a covered cell for a new
    // one and visit it again.
    PomuCell* main = cell->getCoveringMainCell();
    return std::find(_cells.begin(), _cells.end(), main) != _cells.end();
}

void PomuGroup::every(const std::function<void(PomuCell*)>& fn) const
{
    // A copy, so the callee may grow the group.
    const std::vector<PomuCell*> cells = _cells;
    for (PomuCell* c : cells)
        fn(c);
}

// Walks the live list, so unlike with every the callback must not add to or clear the group.
void PomuGroup::everyPomu(const std::function<void(Pomu*)>& fn) const
{
    for (PomuCell* c : _cells)
        if (c->getPomu() != nullptr)
            fn(c->getPomu());
}

void PomuGroup::everyTargetCell(const std::function<void(PomuCell*, int)>& fn) const
{
    for (const auto& [cell, hits] : _targets)
        fn(cell, hits);
}

void PomuGroup::addTargetCell(PomuCell* cell, int hits)
{
    // Hits add up: two calls with 1 leave 2. The cell is taken as given and not mapped to its main
    // cell.
    if (cell != nullptr)
        _targets[cell] += hits;
}

void PomuGroup::fillStep(PomuCell* from, PomuCell* to, const CellPredicate& predicate, bool wallTest)
{
    if (to == nullptr || (wallTest && !from->isNeighboring(to)))
        return;
    // An empty predicate admits nothing.
    if (contains(to) || !(predicate && predicate(to)))
        return;
    // The cell has to join before the fill goes on from it, because contains is what ends the
    // recursion.
    add(to);
    fillFrom(to, predicate, wallTest);
}

void PomuGroup::fillFrom(PomuCell* from, const CellPredicate& predicate, bool wallTest)
{
    for (PomuCell* c : {from->getFront(), from->getBack(), from->getLeftFront(), from->getLeftBack(),
                        from->getRightFront(), from->getRightBack()})
        fillStep(from, c, predicate, wallTest);
}

// Fills outward from start but does not add start itself; the callers do that first.
void PomuGroup::scanCellChain(PomuCell* start, const CellPredicate& predicate, bool wallTest)
{
    if (start == nullptr)
        return;
    // Only a start under a multi-cell gimmick goes round the whole gimmick; every later cell fills from its
    // own six neighbours.
    const auto ring = coverRing(start);
    if (ring.empty()) {
        fillFrom(start, predicate, wallTest);
        return;
    }
    for (const auto& [near, c] : ring)
        fillStep(near, c, predicate, wallTest);
}

void PomuGroup::scanGroupedNormalPomu(PomuCell* cell)
{
    if (cell == nullptr)
        return;
    // The start joins whatever it holds; only its neighbours must have a deletable piece of the
    // same id.
    add(cell);
    if (cell->getPomu() == nullptr)
        return;
    const int pomuId = cell->getPomu()->getPomuId();
    scanCellChain(
        cell,
        [pomuId](PomuCell* c) {
            const Pomu* p = c->getPomu();
            return p != nullptr && p->isEqualNormalPomuId(pomuId) && p->isDeletable(nullptr);
        },
        true);
}

// The kinds may differ here: a circle next to a line piece belongs to the same group, since the
// test asks only for a special piece.
void PomuGroup::scanGroupedSuperPomu(PomuCell* cell)
{
    if (cell == nullptr)
        return;
    add(cell);
    scanCellChain(
        cell,
        [](PomuCell* c) {
            const Pomu* p = c->getPomu();
            return p != nullptr && p->isSuperPomu() && p->isDeletable(nullptr);
        },
        true);
}

void PomuGroup::scanDeleteNormalPomu(PomuCell* cell)
{
    scanGroupedNormalPomu(cell);
    // The flags go up before the neighbours are scanned, because scan skips protected cells and
    // would otherwise be able to hit the group's own pieces.
    for (PomuCell* c : _cells) {
        c->setDeleteTarget();
        c->setProtectFlag(true);
    }
    const int pomuId = cell != nullptr && cell->getPomu() != nullptr ? cell->getPomu()->getPomuId() : 0;
    // The target scan walks _cells, so it comes before scanNeighborGimmick, which adds the
    // gimmicks it removes to that list.
    targetScanNeighborGimmick(pomuId);
    scanNeighborGimmick(pomuId);
}

namespace {

// The skewer whose part stands in the cell, as its inner gimmick; null for none.
PomuGimmick* skewerIn(const PomuCell* cell)
{
    if (!cell->hasDangoAll() && !cell->hasMitarashiDangoAll())
        return nullptr;
    return cell->getInnerGimmick();
}

// The cells a skewer covers: the stick and its balls, or the cell alone when it answers none.
std::vector<PomuCell*> skewerCells(PomuCell* cell, const PomuGimmick* skewer)
{
    std::vector<PomuCell*> cells = skewer->getDangoCellList();
    if (cells.empty())
        cells.push_back(cell);
    return cells;
}

// An unknown side gives null, which ends a walk before it starts.
PomuCell* sideOf(const PomuCell* cell, int side)
{
    switch (side) {
    case PomuCell::BACK: return cell->getBack();
    case PomuCell::RIGHT_BACK: return cell->getRightBack();
    case PomuCell::RIGHT_FRONT: return cell->getRightFront();
    case PomuCell::FRONT: return cell->getFront();
    case PomuCell::LEFT_FRONT: return cell->getLeftFront();
    case PomuCell::LEFT_BACK: return cell->getLeftBack();
    default: return nullptr;
    }
}

// A line fired under a blocking cover keeps the axis its piece had when it last turned.
bool lineTurned(const PomuCell* cell)
{
    const Pomu* piece = cell->getPomu();
    if (cell->hasBlockingOuterGimmick() && piece != nullptr)
        return !piece->isFacingRight();
    return GameManager::getInstance()->getTurnedAround() != 0;
}

bool isLineKind(int id) { return id == 10002 || id == 10003; }

bool isRocketKind(int id) { return id >= 2701 && id <= 2706; }

// A rocket candy sweeps its line once its count has run out, or when the board has set it off.
bool isLaunched(const PomuGimmick* g)
{
    const auto* rocket = dynamic_cast<const PomuGimmickRocketCandy*>(g);
    return rocket != nullptr && (rocket->isLaunched() || rocket->isExploded() || rocket->getCount() < 1);
}

} // namespace

// Hits one cell once. The cell ends up in _cells when the hit marks something in it for deletion,
// and otherwise gets one more hit in _targets. A protected cell was dealt with before and is
// skipped.
void PomuGroup::scan(PomuCell* cell)
{
    if (cell == nullptr || cell->getProtectFlag())
        return;
    // A hit on any part of a skewer counts for its top ball, so the cell is swapped before
    // anything is marked.
    if (PomuGimmick* skewer = skewerIn(cell))
        if (PomuCell* top = skewer->getTopDangoCell())
            cell = top;
    cell->setDeleteTarget();
    // The mark is set on the cell that was hit, but its outcome is read from the main cell, where
    // the gimmick is stored.
    cell = cell->getCoveringMainCell();
    bool deleted = false;
    cell->every([&deleted](PomuBase* o) { deleted = deleted || o->isDeleteTarget(); });
    PomuGimmick* skewer = skewerIn(cell);
    if (!deleted) {
        // Most cells stay unprotected after a hit that did not remove anything, so a second hit
        // can still raise the count to 2. Parfaits and skewers are protected over all their cells,
        // so a line crossing several of them counts once.
        ++_targets[cell];
        if (cell->hasParfaitPortrait())
            for (PomuCell* c : footprint(cell))
                c->setProtectFlag(true);
        if (skewer != nullptr)
            for (PomuCell* c : skewerCells(cell, skewer))
                c->setProtectFlag(true);
        return;
    }
    add(cell);
    // Tells the popcorn that this hit is the one that removes it.
    if (auto* big = dynamic_cast<PomuGimmickBigPopcorn*>(cell->getInnerGimmick()))
        big->setLastHit(true);
    std::vector<PomuCell*> protect;
    PomuBase* inner = cell->getInner();
    if (inner != nullptr && (inner->isLargeGimmick() || inner->is3SquaresGimmick() || inner->is2SquaresGimmick())) {
        protect = footprint(cell);
    } else if (cell->hasCreamEclairGimmick()) {
        const PomuGimmick* eclair = cell->getInnerGimmick();
        protect = eclair != nullptr ? eclair->getCreamEclairCellList() : std::vector<PomuCell*>{};
        if (protect.empty())
            protect.push_back(cell);
        // The hit reaches the whole eclair: its other cells become targets with one hit, while a
        // count they already have is left alone.
        for (PomuCell* c : protect)
            if (c != nullptr && _targets.count(c) == 0)
                _targets[c] = 1;
    } else if (skewer != nullptr) {
        protect = skewerCells(cell, skewer);
        // The stick goes with the last ball.
        if (skewer->getDangoCount() == 1 && protect.front() != cell) {
            // The front of the list is the stick's cell. With one ball left it must be marked and
            // added here, since no hit lands on the stick itself.
            protect.front()->setDeleteTarget();
            add(protect.front());
        }
    } else {
        protect.push_back(cell);
    }
    for (PomuCell* c : protect)
        if (c != nullptr)
            c->setProtectFlag(true);
    // A cell may have gathered hits before the one that removed it. Left in _targets, it would
    // play damage as well as its deletion.
    _targets.erase(cell);
}

// Notes a special piece that was reached but does not fire within this scan; each cell is kept
// once.
void PomuGroup::addChain(PomuCell* cell)
{
    if (std::find(_chains.begin(), _chains.end(), cell) == _chains.end())
        _chains.push_back(cell);
}

// Decides what a shape of the given kind does to a cell it reaches: hit it, fire the line of its
// piece at once, or put the piece on the chain list for later.
void PomuGroup::scan(PomuCell* cell, int kind)
{
    if (cell == nullptr)
        return;
    const Pomu* piece = cell->getPomu();
    // Read before any scan below, because scan can raise the flag on this very cell.
    const bool isProtected = cell->getProtectFlag();
    if (piece != nullptr && piece->isDeletable(nullptr)) {
        const int id = piece->getGimmickId();
        // The kind of scanBigWave hits each deletable piece directly, special ones included, so
        // nothing is chained.
        if (kind == 30006) {
            scan(cell);
        } else if (isLineKind(id)) {
            if (isProtected)
                return;
            // A line piece reached by a line of its own kind fires at once. A vertical piece hit
            // by a horizontal line, or by any other shape, goes on the chain list.
            if (id == kind) {
                // scan comes first: the flag it raises on a deleted cell keeps two line pieces on
                // one line from setting each other off without end.
                scan(cell);
                scanLine(cell, id);
            } else {
                addChain(cell);
            }
        } else if (id == 10001 || id == 20000) {
            if (!isProtected)
                addChain(cell);
        } else if (id > 10000) {
            scan(cell);
        } else if (isRocketKind(id)) {
            if (!isProtected)
                scanLineRocketCandy(cell, id);
        } else {
            scan(cell);
        }
        return;
    }
    const PomuGimmick* inner = cell->getInnerGimmick();
    const PomuGimmick* outer = cell->getOuterGimmick();
    // Only gimmicks that can go now are hit; others let the shape pass without effect.
    if ((inner != nullptr && inner->isDeletable(nullptr)) || (outer != nullptr && outer->isDeletable(nullptr))) {
        scan(cell);
        return;
    }
    if (PomuBoss* boss = cell->getBoss(); boss != nullptr && !isProtected) {
        // One hit per shape, however many of the boss's cells it reaches.
        add(cell);
        for (PomuCell* c : boss->getPomuCellList())
            if (c != nullptr)
                c->setProtectFlag(true);
    }
}

// Goes from neighbour to neighbour until there is none. The starting cell is left out, so callers
// scan it themselves, and walls do not stop the walk.
void PomuGroup::walk(PomuCell* from, int side, int kind, bool target)
{
    for (PomuCell* c = sideOf(from, side); c != nullptr; c = sideOf(c, side)) {
        if (target)
            targetScan(c, kind);
        else
            scan(c, kind);
    }
}

// Shared by scans and target scans, so both run in the same directions. Kinds other than lines and
// rockets do nothing.
void PomuGroup::walkLine(PomuCell* cell, int kind, bool target)
{
    if (cell == nullptr)
        return;
    if (isRocketKind(kind)) {
        // A rocket flies one way only, and the last digit of its kind is the side: 2703 goes to
        // side 3.
        walk(cell, kind % 10, kind, target);
        return;
    }
    if (!isLineKind(kind))
        return;
    const bool turned = lineTurned(cell);
    const bool vertical = kind == 10002;
    // The vertical line runs along the fall axis, the horizontal one along the other diagonal.
    const bool leftBackFirst = vertical != turned;
    // A vertical line on an unturned board runs to the left back and the right front. Turning the
    // board, or taking the horizontal kind, swaps this for left front and right back; doing both
    // swaps it back.
    walk(cell, leftBackFirst ? PomuCell::LEFT_BACK : PomuCell::LEFT_FRONT, kind, target);
    walk(cell, leftBackFirst ? PomuCell::RIGHT_FRONT : PomuCell::RIGHT_BACK, kind, target);
}

void PomuGroup::scanLine(PomuCell* cell, int kind) { walkLine(cell, kind, false); }

void PomuGroup::scanLineV(PomuCell* cell)
{
    scan(cell);
    scanLine(cell, 10002);
}

void PomuGroup::scanLineH(PomuCell* cell)
{
    scan(cell);
    scanLine(cell, 10003);
}

// The launch test follows the hit and so sees the state the hit left. A rocket that is not
// launched yet is hit, but its line is not swept.
void PomuGroup::scanLineRocketCandy(PomuCell* cell, int kind)
{
    if (cell == nullptr)
        return;
    scan(cell);
    if (cell->hasRocketCandy() && isLaunched(cell->getInnerGimmick()))
        scanLine(cell, kind);
}

namespace {

// The eight cells around a circle: the six neighbours and the two of the same row.
std::vector<PomuCell*> circleOf(const PomuCell* c)
{
    return {c->getFront(),      c->getBack(),      c->getLeftFront(), c->getLeftBack(),
            c->getRightFront(), c->getRightBack(), c->getRight(),     c->getLeft()};
}

} // namespace

void PomuGroup::scanCircle(PomuCell* cell)
{
    if (cell == nullptr)
        return;
    scan(cell);
    // Neighbours beyond the board are null and are skipped by scan.
    for (PomuCell* c : circleOf(cell))
        scan(c, 10001);
}

void PomuGroup::scanCross(PomuCell* cell)
{
    if (cell == nullptr)
        return;
    scan(cell);
    scanLine(cell, 10002);
    scanLine(cell, 10003);
}

// Both lines through the cell, both straight columns through it, and one cell on each side in its
// row.
void PomuGroup::scanBigCross(PomuCell* cell)
{
    if (cell == nullptr)
        return;
    scan(cell);
    scanLine(cell, 10002);
    scanLine(cell, 10003);
    // No line id equals 30003, so line pieces met on these walks are chained and do not fire at
    // once.
    walk(cell, PomuCell::FRONT, 30003, false);
    walk(cell, PomuCell::BACK, 30003, false);
    scan(cell->getRight(), 30003);
    scan(cell->getLeft(), 30003);
}

namespace {

// A square of five by five in index coordinates: around (4, 4), the cell (6, 2) is inside and (7,
// 4) is not.
bool inBigCircle(const PomuCell* centre, const PomuCell* d)
{
    return std::abs(d->getIndex().x - centre->getIndex().x) <= 2
        && std::abs(d->getIndex().y - centre->getIndex().y) <= 2;
}

// A deletable circle piece in a cell of the same row beside the centre is hit as a whole.
bool isSideCircle(const PomuCell* centre, const PomuCell* d)
{
    if (d != centre->getRight() && d != centre->getLeft())
        return false;
    const Pomu* p = d->getPomu();
    return p != nullptr && p->getGimmickId() == 10001 && p->isDeletable(nullptr);
}

} // namespace

// cells is the list of candidates, which may hold nulls and cells far from the centre; the scan
// picks its own out of it.
void PomuGroup::scanBigCircle(PomuCell* cell, const std::vector<PomuCell*>& cells)
{
    if (cell == nullptr)
        return;
    scan(cell);
    for (PomuCell* d : cells) {
        if (d == nullptr)
            continue;
        // Tested first, because the scan with a kind would put a circle piece on the chain list
        // instead of hitting it.
        if (isSideCircle(cell, d))
            scan(d);
        else if (inBigCircle(cell, d))
            scan(d, 30002);
    }
}

// Hits every listed cell whose piece has the pomu id of the piece in cell. With no piece there,
// the id is 0.
void PomuGroup::scanRainbow(PomuCell* cell, const std::vector<PomuCell*>& cells, bool withNeighbors)
{
    if (cell == nullptr)
        return;
    const int pomuId = cell->getPomu() != nullptr ? cell->getPomu()->getPomuId() : 0;
    scan(cell);
    for (PomuCell* c : cells) {
        // A piece under agar is passed over even when its id matches.
        if (c == nullptr || c->hasAgar())
            continue;
        const Pomu* p = c->getPomu();
        if (p != nullptr && p->isEqualNormalPomuId(pomuId))
            scan(c, 20000);
    }
    if (!withNeighbors)
        return;
    // As in scanDeleteNormalPomu, the targets are listed before the neighbour hits enlarge the
    // group.
    targetScanNeighborGimmick(pomuId);
    scanNeighborGimmick(pomuId);
}

void PomuGroup::scanBigWave(PomuCell* cell, const std::vector<PomuCell*>& cells)
{
    if (cell == nullptr)
        return;
    scan(cell);
    for (PomuCell* c : cells)
        scan(c, 30006);
}

// --- target scans ------------------------------------------------------------------------------------------

bool PomuGroup::targetListed(const PomuCell* cell) const
{
    // With no list set, nothing counts as listed.
    return _targetScanList != nullptr
        && std::find(_targetScanList->begin(), _targetScanList->end(), cell) != _targetScanList->end();
}

// The counterpart of scan for the target list: the same skewer and main-cell steps, but no flag,
// mark or hit count is touched.
void PomuGroup::targetScan(PomuCell* cell)
{
    if (cell == nullptr || targetListed(cell))
        return;
    if (PomuGimmick* skewer = skewerIn(cell))
        if (PomuCell* top = skewer->getTopDangoCell())
            cell = top;
    // The test above looked at the cell as given, while the main cell is what gets listed. A
    // gimmick reached through two of its cells can therefore appear twice.
    cell = cell->getCoveringMainCell();
    addTargetScan(cell);
    // With one ball left the stick would go too, so its cell is listed along with the ball's.
    if (PomuGimmick* skewer = skewerIn(cell); skewer != nullptr && skewer->getDangoCount() == 1) {
        const std::vector<PomuCell*> cells = skewer->getDangoCellList();
        if (!cells.empty() && cells.front() != cell)
            addTargetScan(cells.front());
    }
}

void PomuGroup::targetScan(PomuCell* cell, int kind)
{
    if (cell == nullptr)
        return;
    const Pomu* piece = cell->getPomu();
    if (piece != nullptr && piece->isDeletable(nullptr)) {
        const int id = piece->getGimmickId();
        if (kind == 30006) {
            targetScan(cell);
        } else if (isLineKind(id)) {
            // The list takes the place of the protect flag here: a listed line piece does not fire
            // again, which ends the recursion. A line piece of another kind is not listed at all.
            if (!targetListed(cell) && id == kind) {
                targetScan(cell);
                targetScanLine(cell, id);
            }
        } else if (id == 10001 || id == 20000) {
            // Chained pieces are scanned when they fire.
        } else if (id > 10000) {
            targetScan(cell);
        } else if (isRocketKind(id)) {
            if (!targetListed(cell))
                targetScanLineRocketCandy(cell, id);
        } else {
            targetScan(cell);
        }
        return;
    }
    // Broader than scan, which asks for a deletable gimmick: here it is enough that one is
    // present.
    if (cell->getInnerGimmick() != nullptr || cell->getOuterGimmick() != nullptr) {
        targetScan(cell);
        return;
    }
    // Just this cell is tested, so a shape crossing several cells of a boss lists each of them.
    if (cell->getBoss() != nullptr && !targetListed(cell))
        addTargetScan(cell);
}

void PomuGroup::targetScanLine(PomuCell* cell, int kind) { walkLine(cell, kind, true); }

void PomuGroup::targetScanLineV(PomuCell* cell)
{
    targetScan(cell);
    targetScanLine(cell, 10002);
}

void PomuGroup::targetScanLineH(PomuCell* cell)
{
    targetScan(cell);
    targetScanLine(cell, 10003);
}

// The line is listed for any rocket candy, launched or not, which is more than scanLineRocketCandy
// would sweep.
void PomuGroup::targetScanLineRocketCandy(PomuCell* cell, int kind)
{
    if (cell == nullptr)
        return;
    targetScan(cell);
    if (cell->hasRocketCandy())
        targetScanLine(cell, kind);
}

void PomuGroup::targetScanCircle(PomuCell* cell)
{
    if (cell == nullptr)
        return;
    targetScan(cell);
    for (PomuCell* c : circleOf(cell))
        targetScan(c, 10001);
}

void PomuGroup::targetScanCross(PomuCell* cell)
{
    if (cell == nullptr)
        return;
    targetScan(cell);
    targetScanLine(cell, 10002);
    targetScanLine(cell, 10003);
}

// The same paths as scanBigCross; a change to one shape has to be made in both.
void PomuGroup::targetScanBigCross(PomuCell* cell)
{
    if (cell == nullptr)
        return;
    targetScan(cell);
    targetScanLine(cell, 10002);
    targetScanLine(cell, 10003);
    walk(cell, PomuCell::FRONT, 30003, true);
    walk(cell, PomuCell::BACK, 30003, true);
    targetScan(cell->getRight(), 30003);
    targetScan(cell->getLeft(), 30003);
}

// Uses the same two tests as scanBigCircle, so both pick the same cells from a given list.
void PomuGroup::targetScanBigCircle(PomuCell* cell, const std::vector<PomuCell*>& cells)
{
    if (cell == nullptr)
        return;
    targetScan(cell);
    for (PomuCell* d : cells) {
        if (d == nullptr)
            continue;
        if (isSideCircle(cell, d))
            targetScan(d);
        else if (inBigCircle(cell, d))
            targetScan(d, 30002);
    }
}

void PomuGroup::targetScanBigWave(PomuCell* cell, const std::vector<PomuCell*>& cells)
{
    if (cell == nullptr)
        return;
    targetScan(cell);
    for (PomuCell* c : cells)
        targetScan(c, 30006);
}

namespace {

// A group cell whose piece this deletion removes: only those hit their neighbours.
bool deletesItsPiece(const PomuCell* cell)
{
    return cell->getPomu() != nullptr && cell->getPomu()->isDeletable(nullptr);
}

bool listed(const std::vector<PomuGimmick*>& list, const PomuGimmick* g)
{
    return std::find(list.begin(), list.end(), g) != list.end();
}

} // namespace

// Lets each deleted piece hit the gimmicks around it. The first pass collects all the colourful
// chocolates the group touches, because the second hands that full list to every gimmick when
// asking whether it can be hit.
void PomuGroup::scanNeighborGimmick(int pomuId)
{
    // The hits below add cells to the group; only the cells deleted so far hit their neighbours.
    const std::vector<PomuCell*> deleted = _cells;
    std::vector<PomuGimmick*> colorfulChocolates;
    for (PomuCell* c : deleted) {
        if (!deletesItsPiece(c))
            continue;
        for (PomuCell* n : c->getNeighborCellList(nullptr, true)) {
            if (!n->hasColorfulChocolate())
                continue;
            // A chocolate under a blocking cover that cannot be deleted is out of reach and is not
            // collected.
            const PomuGimmick* outer = n->getOuterGimmick();
            if (outer != nullptr && outer->isBlocking() && !outer->isBlockingButDeletable())
                continue;
            if (!listed(colorfulChocolates, n->getInnerGimmick()))
                colorfulChocolates.push_back(n->getInnerGimmick());
        }
    }
    // This list lasts for the whole group, so a parfait is hit once however many pieces touch it.
    // taken lasts for one piece, so another gimmick touching two deleted pieces can be hit twice.
    std::vector<PomuGimmick*> parfaits;
    for (PomuCell* c : deleted) {
        if (!deletesItsPiece(c))
            continue;
        std::vector<PomuGimmick*> taken;
        for (PomuCell* n : c->getNeighborCellList(nullptr, true)) {
            PomuGimmick* g = n->getDeletableGimmick();
            if (g == nullptr || listed(taken, g)
                || !g->isDeletableOnNeighborPomuDeletedNormal(pomuId, c, n, colorfulChocolates))
                continue;
            if (g->isParfaitPortrait()) {
                if (listed(parfaits, g))
                    continue;
                parfaits.push_back(g);
                // The parfait of the hitting group's character is the one that goes.
                if (auto* parfait = dynamic_cast<PomuGimmickParfaitPortrait*>(g))
                    parfait->setHitPomuId(pomuId);
            }
            // The neighbouring cell is scanned, and scan itself decides whether the gimmick goes
            // or only takes a hit.
            scan(n);
            taken.push_back(g);
        }
    }
}

// Lists every neighbour of a deleted piece, with or without a gimmick, and does not check for
// repeats. The id is not used.
void PomuGroup::targetScanNeighborGimmick(int)
{
    for (PomuCell* c : _cells) {
        if (!deletesItsPiece(c))
            continue;
        for (PomuCell* n : c->getNeighborCellList(nullptr, true))
            addTargetScan(n);
    }
}

void PomuGroup::addTargetScan(PomuCell* cell)
{
    if (_targetScanList != nullptr && cell != nullptr)
        _targetScanList->push_back(cell);
}

// Plays the tap animations and remembers the boss so that unSelect can stop it. Nothing is deleted
// yet.
void PomuGroup::select(PomuCell* tapped, PomuBoss* boss)
{
    _selected = true;
    const int destination = getDestinationSuperDrumId();
    for (PomuCell* c : _cells) {
        Pomu* p = c->getPomu();
        if (c == tapped && p != nullptr && p->getGimmickId() == 1) {
            // A destination of 1 means that the group is too small to make a special piece.
            // Otherwise the tapped piece shows which one it would become.
            if (destination == 1)
                p->playPomuTap();
            else
                p->playPomuTapNotice(destination);
            // The tapped cell skips the general loop below, so the cover on its piece has to be
            // tapped here.
            PomuGimmick* outer = c->getOuterGimmick();
            if (outer != nullptr && outer->isDeletable(nullptr))
                outer->playPomuTap();
            continue;
        }
        c->every([](PomuBase* o) {
            if (o->isDeletable(nullptr))
                o->playPomuTap();
        });
    }
    for (const auto& [cell, hits] : _targets) {
        (void)hits;
        cell->every([](PomuBase* o) {
            if (o->isDeletable(nullptr))
                o->playPomuTap();
        });
    }
    _boss = boss;
    if (_boss != nullptr)
        _boss->playPomuTap();
}

// Does nothing unless select ran before. Every object but the walls is stopped, whether or not it
// is deletable.
void PomuGroup::unSelect()
{
    if (!_selected)
        return;
    _selected = false;
    auto stop = [](PomuBase* o) { o->playPomuStop(); };
    for (PomuCell* c : _cells)
        c->everyWithoutWall(stop);
    for (const auto& [cell, hits] : _targets) {
        (void)hits;
        cell->everyWithoutWall(stop);
    }
    if (_boss != nullptr)
        _boss->playPomuStop();
    _boss = nullptr;
}

// Tells which special piece the group makes, or 1 for none. Only ordinary pieces that can be
// deleted now count.
int PomuGroup::getDestinationSuperDrumId() const
{
    int n = 0;
    for (PomuCell* c : _cells) {
        const Pomu* p = c->getPomu();
        if (p != nullptr && p->getGimmickId() == 1 && p->isDeletable(nullptr))
            ++n;
    }
    // One row for each boost level from 0 to 5; the columns are the sizes needed for 10002, 10003,
    // 10001 and 20000. Eight pieces make 10003 at level 0 but 20000 at level 5.
    static const int THRESHOLDS[6][4] = {
        {7, 8, 9, 10}, {6, 8, 9, 10}, {6, 7, 9, 10}, {6, 7, 8, 10}, {6, 7, 8, 9}, {5, 6, 7, 8},
    };
    const GameData* play = GameManager::getInstance()->getGameData();
    int level = play->isDrumPartyBoost() ? play->getDrumPartyBoostLevel() : 0;
    // Keeps the level within the six rows of the table.
    level = std::clamp(level, 0, 5);
    const int* t = THRESHOLDS[level];
    // The largest size is tested first, since a group that reaches it reaches the smaller ones as
    // well.
    if (n >= t[3])
        return 20000;
    if (n >= t[2])
        return 10001;
    if (n >= t[1])
        return 10003;
    if (n >= t[0])
        return 10002;
    return 1;
}

// --- counting ---------------------------------------------------------------------------------------------

void PomuGroup::aggregate(PomuCountMap& map, const ObjectPredicate& predicate) const
{
    // Null is turned away before the predicate runs, so the predicates below may use the object
    // unchecked. An empty predicate counts nothing.
    auto accepted = [&predicate](const PomuBase* o) { return o != nullptr && predicate && predicate(o); };
    for (PomuCell* c : _cells) {
        if (const Pomu* p = c->getPomu(); accepted(p)) {
            if (p->isSuperPomu())
                PomuCountMap::add(map.superPomus, p->getGimmickId(), p->getPomuId());
            else if (p->getSkillScoreUpPomuId() == -1)
                PomuCountMap::add(map.normal, p->getPomuId());
            else
                PomuCountMap::add(map.scoreUp, p->getPomuId(), p->getSkillScoreUpPomuId());
        }
        // Agar keeps both gimmicks of the cell out of the count, though a piece in it was still
        // counted above.
        if (c->hasAgar())
            continue;
        for (const PomuGimmick* g : {c->getInnerGimmick(), c->getOuterGimmick()})
            if (accepted(g))
                PomuCountMap::add(map.gimmicks, g->getInsideGimmickId(), g->getPomuId());
    }
}

// Uses the test that deletePomu applies to pieces, with the same tapped cell and permission, so
// the count fits what is deleted.
void PomuGroup::aggregateToMap(PomuCountMap& map, PomuCell* tapped, bool allowTappedSuper) const
{
    aggregate(map, [tapped, allowTappedSuper](const PomuBase* o) { return isDeletable(o, tapped, allowTappedSuper); });
}

void PomuGroup::aggregateToMapForSuperPomuCombi(PomuCountMap& map, PomuCell* tapped) const
{
    aggregate(map, [tapped](const PomuBase* o) {
        if (!o->isDeletable(nullptr))
            return false;
        // The cover of the tapped cell is left out; the merge likewise deletes only the covers of
        // the other cells.
        return o->getPomuCell() != tapped || !GimmickInfo::isOuterGimmick(o->getGimmickId());
    });
}

void PomuGroup::aggregateToMapForRainbowChange(PomuCountMap& map) const
{
    aggregate(map, [](const PomuBase* o) {
        if (!o->isDeletable(nullptr))
            return false;
        // An outer gimmick counts here only when it is of a blocking kind.
        return !GimmickInfo::isOuterGimmick(o->getGimmickId()) || GimmickInfo::isBlocking(o->getGimmickId());
    });
}

// One unshielded cell inside the boss's hit area is enough.
bool PomuGroup::checkHitBoss(const PomuBoss* boss) const
{
    if (boss == nullptr)
        return false;
    const std::vector<PomuCell*> area = boss->getHitCellList();
    // A group cell holding a hole or a doughnut does not reach the boss.
    auto shielded = [](const PomuGimmick* g) { return g != nullptr && (g->getGimmickId() == 101 || g->isDountType()); };
    for (PomuCell* c : _cells) {
        if (shielded(c->getInnerGimmick()) || shielded(c->getOuterGimmick()))
            continue;
        if (std::find(area.begin(), area.end(), c) != area.end())
            return true;
    }
    return false;
}

// --- combinations of special pieces -------------------------------------------------------------------------

namespace {

// The merge's completion counter; the two rounds of one merge count under it.
std::mutex& combiLock()
{
    // One lock serves all groups, as it is a static of this function.
    static std::mutex lock;
    return lock;
}

int factorOf(int gimmickId)
{
    const SuperpomuBossFactorMast* row = GimmickInfo::getInstance()->GetSuperpomuBossFactorMast(gimmickId);
    // A kind without a row adds nothing to the bonus.
    return row != nullptr ? row->factor : 0;
}

} // namespace

bool PomuGroup::hasMultiSuperPomu() const
{
    int n = 0;
    for (PomuCell* c : _cells)
        if (c->getPomu() != nullptr && c->getPomu()->isSuperPomu())
            ++n;
    return n > 1;
}

// May draw at random on a tie, so two calls can differ; the merge asks once and keeps the answer
// in _combiKind.
int PomuGroup::getGroupConvertGimmick() { return convertKind(true); }

// Picks the combination from the kinds in the group, strongest first. It also notes the pomu id of
// the last rainbow found, which the merge later hands to its callback.
int PomuGroup::convertKind(bool drawTie)
{
    int rainbows = 0, circles = 0, verticals = 0, horizontals = 0;
    for (PomuCell* c : _cells) {
        const Pomu* p = c->getPomu();
        if (p == nullptr || !p->isDeletable(nullptr))
            continue;
        switch (p->getGimmickId()) {
        case 20000:
            ++rainbows;
            _rainbowPomuId = p->getPomuId();
            break;
        case 10001: ++circles; break;
        case 10002: ++verticals; break;
        case 10003: ++horizontals; break;
        default: break;
        }
    }
    // The order of these tests matters: two rainbows win whatever else is there, and a single one
    // goes with a circle before a line.
    if (rainbows >= 2)
        return 30006;
    if (rainbows == 1 && circles >= 1)
        return 30005;
    if (rainbows == 1 && verticals + horizontals >= 1) {
        // The line kind with more pieces decides: two vertical and one horizontal give 30007.
        if (verticals != horizontals)
            return verticals > horizontals ? 30007 : 30008;
        // Both lines count alike in the bonus, so only the merge draws.
        return !drawTie || CommonUtil::RandomBool() ? 30007 : 30008;
    }
    // Two circles with two lines give 30002, but with three lines the lines outnumber them and the
    // result is 30003.
    if (circles >= 2 && circles >= verticals + horizontals)
        return 30002;
    if (circles >= 1)
        return 30003;
    return 30001;
}

// Pays only for the surplus: all factors are summed, then those of the two pieces that form the
// combination are taken off. Two circles and one vertical line leave the factor of the line.
int PomuGroup::getSuperPomuCombiBonus()
{
    int sum = 0;
    for (PomuCell* c : _cells)
        if (const Pomu* p = c->getPomu())
            sum += factorOf(p->getGimmickId());
    switch (convertKind(false)) {
    case 30001: return sum - 2 * factorOf(10002);
    case 30002: return sum - 2 * factorOf(10001);
    case 30003: return sum - factorOf(10001) - factorOf(10002);
    case 30005: return sum - factorOf(10001) - factorOf(20000);
    case 30006: return sum - 2 * factorOf(20000);
    case 30007:
    // Either line is taken off with the factor of 10002, so a tie needs no draw here.
    case 30008: return sum - factorOf(10002) - factorOf(20000);
    default: return sum;
    }
}

// Starts the first round of the merge. The tapped piece prepares its change, the others play their
// delete action, and each cell reports once to onCombiPieceDone, which starts the second round.
void PomuGroup::changeSuperPomuCombi(std::function<void(int)> fn, PomuCell* tapped)
{
    _combinationCallback = std::move(fn);
    _tapped = tapped;
    _combiKind = getGroupConvertGimmick();
    switch (_combiKind) {
    case 30001: AudioManager::getInstance()->playSE(69); break;
    case 30002: AudioManager::getInstance()->playSE(71); break;
    case 30003: AudioManager::getInstance()->playSE(70); break;
    case 30006: AudioManager::getInstance()->playSE(72); break;
    default: break;
    }
    // The group lives until the merge has called back, whoever else lets it go: every completion handed out
    // holds it. A play torn down in the middle lets them go with their pieces, and the group with them.
    _combiCells = _cells;
    {
        // The counters are set before any completion is handed out, because a cell without a piece
        // reports at once from the loop below.
        std::lock_guard<std::mutex> guard(combiLock());
        _combiDone = 0;
        _combiExpected = static_cast<int>(_combiCells.size());
    }
    auto reported = [self = engine::RefPtr<PomuGroup>(this), tapped] { self->onCombiPieceDone(tapped); };
    for (PomuCell* c : _combiCells) {
        Pomu* p = c->getPomu();
        if (p == nullptr) {
            // An empty cell still has to report, or the count would never reach the expected
            // number.
            reported();
            continue;
        }
        if (c == tapped) {
            p->changePomuBefore(reported, 0, PomuBase::NO_EFFECT);
            continue;
        }
        // The merge reports the piece to the missions now; its own delete must not report it again.
        p->setDispatchMissionEvents(false);
        p->playDeleteAction(reported, 0);
        const engine::Vec2 at = p->getMainPlayer()->getPosition();
        EventManager::dispatchDeleteMissionEvent(p->getGimmickId(), p->getPomuId(), p->getBossId(), at, true);
        if (p->isRemainingDramPartyPending()) {
            // Cleared before the event goes out, so that the piece reports its pending state once.
            p->setRemainingDramPartyPending(false);
            EventManager::dispatchDeleteRemainingDramPartyEvent(p->getGimmickId(), p->getPomuId(), p->getBossId(), at,
                                                                true);
        }
    }
}

// Runs after each piece of the first round; the last one starts the second, in which the other
// pieces move to the tapped cell.
void PomuGroup::onCombiPieceDone(PomuCell* tapped)
{
    {
        std::lock_guard<std::mutex> guard(combiLock());
        if (++_combiDone != _combiExpected)
            return;
        // The same counters now serve the second round. The lock ends with this block: completions
        // below may report at once and take it again, and a std::mutex must not be locked twice by
        // one thread.
        _combiDone = 0;
        _combiExpected = static_cast<int>(_combiCells.size());
    }
    AudioManager::getInstance()->playSE(20);
    const Pomu* tappedPiece = tapped != nullptr ? tapped->getPomu() : nullptr;
    const int tappedKind = tappedPiece != nullptr ? tappedPiece->getGimmickId() : 0;
    int into = _combiKind;
    // When the tapped piece is itself a line, its direction wins over the majority or the draw.
    if (_combiKind == 30007 || _combiKind == 30008) {
        if (tappedKind == 10003)
            into = 30008;
        else if (tappedKind == 10002)
            into = 30007;
    }
    auto reported = [self = engine::RefPtr<PomuGroup>(this)] { self->onCombiMoveDone(); };
    // The last completion can arrive inside this loop, and onCombiMoveDone then clears
    // _combiCells.
    const std::vector<PomuCell*> cells = _combiCells;
    for (PomuCell* c : cells) {
        Pomu* p = c->getPomu();
        if (p == nullptr) {
            reported();
            continue;
        }
        if (c == tapped) {
            p->changePomuAfter(reported, into);
            continue;
        }
        PomuGimmick* outer = c->getOuterGimmick();
        if (outer != nullptr && outer->isDeletable(nullptr)) {
            {
                std::lock_guard<std::mutex> guard(combiLock());
                // Raised before the cover's completion is handed out. The cell's own move is still
                // to report, so the round cannot end early.
                ++_combiExpected;
            }
            outer->deleteGimmick(reported, 0);
        }
        // Without a tapped cell the piece moves to where it already is, which still gives the
        // completion.
        p->moveForDelete(tapped != nullptr ? tapped->getIndex() : c->getIndex(), reported);
    }
}

void PomuGroup::onCombiMoveDone()
{
    {
        std::lock_guard<std::mutex> guard(combiLock());
        if (++_combiDone != _combiExpected)
            return;
    }
    // The pieces leave their cells only after the last move; the tapped one stays, as it has
    // become the combination.
    for (PomuCell* c : _combiCells)
        if (c != _tapped && c->getPomu() != nullptr)
            c->getPomu()->removeFromCell();
    _combiCells.clear();
    // Taken out of the member first, so the callback runs once and may start another merge or let
    // the group go.
    std::function<void(int)> fn = std::move(_combinationCallback);
    _combinationCallback = nullptr;
    if (fn)
        fn(_rainbowPomuId);
}

// Shows the hint for this group. Special pieces, and groups large enough to make one, use the
// stronger guide; the latter also get a notice of the coming piece over a randomly drawn cell.
void PomuGroup::playPomuGuide()
{
    if (_cells.empty())
        return;
    const Pomu* first = _cells.front()->getPomu();
    if (first != nullptr && first->isSuperPomu()) {
        everyPomu([](Pomu* p) { p->playPomuGuide2(); });
        return;
    }
    const int destination = getDestinationSuperDrumId();
    if (destination == 1) {
        everyPomu([](Pomu* p) { p->playPomuGuide1(); });
        return;
    }
    everyPomu([](Pomu* p) { p->playPomuGuide2(); });
    // The cast to an unsigned type keeps the remainder from being negative, and the group was
    // found not empty above.
    PomuCell* drawn = _cells[static_cast<size_t>(engine::random()) % _cells.size()];
    Pomu* p = drawn->getPomu();
    PuzzleHeaderUI* header = PuzzleHeaderUI::getInstance();
    if (p == nullptr || header == nullptr)
        return;
    PomuNotice* notice = PomuNotice::createWithGimmickPomuId(destination, p->getPomuId());
    if (notice == nullptr)
        return;
    notice->setPosition(p->getPosition() + p->getMainPlayer()->getPosition());
    header->addChild(notice);
    // Kept so that stopPomuGuide can take it off the header again.
    _notice = notice;
}

void PomuGroup::stopPomuGuide()
{
    if (_notice != nullptr) {
        _notice->removeFromParent();
        _notice = nullptr;
    }
    everyPomu([](Pomu* p) { p->stopPomuGuide(); });
}

bool PomuGroup::isDeletable(const PomuBase* object, const PomuCell* tapped, bool allowTappedSuper)
{
    if (object == nullptr)
        return false;
    if (object->isDeletable(tapped))
        return true;
    // A special piece that refuses deletion still goes when it is the tapped one and the caller
    // allows it.
    if (object->isSuperPomu())
        return object->getPomuCell() == tapped && allowTappedSuper;
    return false;
}

// Only plays the number on the board; the points for the log come from PomuCountMap.
void PomuGroup::addPomuScore(const PomuBase* piece, int delayFrames)
{
    if (!_showScore || piece == nullptr)
        return;
    const engine::Vec2 pos = piece->getPosition() + piece->getMainPlayer()->getPosition();
    PuzzleScoreAnimeManager::getInstance()->playNormalScore(piece->getPomuScore(), pos, delayFrames);
}

void PomuGroup::addGimmickScore(const PomuBase* gimmick, int delayFrames, const engine::Vec2& offset)
{
    if (!_showScore || gimmick == nullptr)
        return;
    const engine::Vec2 pos = gimmick->getPosition() + gimmick->getMainPlayer()->getPosition() + offset;
    // The number shown is the gimmick's delete count times the unit: 3 at 100 points shows 300.
    PuzzleScoreAnimeManager::getInstance()->playNormalScore(GimmickInfo::getDeleteCount(gimmick->getGimmickId()) * _gimmickScoreUnit, pos, delayFrames);
}

// Fills _delays with the start of each cell's animation. Each cell first gets a distance, by a
// rule that depends on the tapped kind, and the distance is then multiplied by 2 for a rainbow or
// 3 for anything else.
void PomuGroup::computeOrder(PomuCell* tapped, int kind)
{
    _delays.clear();
    const int step = kind == 20000 ? 2 : 3;
    std::map<PomuCell*, int> d;
    std::vector<PomuCell*> placed;

    // One more than the smallest distance among the placed neighbours, compared over whole
    // footprints; 10 when no placed cell touches this one.
    auto nearBest = [&](PomuCell* cell) {
        int best = INT_MAX;
        for (PomuCell* own : footprint(cell))
            for (PomuCell* p : placed)
                for (PomuCell* pc : footprint(p))
                    if (own->isNeighboring(pc))
                        best = std::min(best, d[p]);
        return best == INT_MAX ? 10 : best + 1;
    };

    // An ordinary group spreads from the tapped cell as a breadth-first search. A piece two cells
    // away has distance 2 and starts at 6.
    if (kind == 1) {
        std::deque<PomuCell*> queue;
        if (contains(tapped)) {
            d[tapped->getCoveringMainCell()] = 0;
            queue.push_back(tapped->getCoveringMainCell());
        }
        while (!queue.empty()) {
            PomuCell* c = queue.front();
            queue.pop_front();
            for (PomuCell* n : {c->getBack(), c->getLeftBack(), c->getRightBack(), c->getFront(), c->getLeftFront(),
                                c->getRightFront()}) {
                if (n == nullptr || !contains(n))
                    continue;
                PomuCell* m = n->getCoveringMainCell();
                if (d.count(m) == 0) {
                    d[m] = d[c] + 1;
                    queue.push_back(m);
                }
            }
        }
        for (PomuCell* c : _cells) {
            // A member the search did not reach, cut off from the tapped cell, starts late instead
            // of at 0.
            if (d.count(c) == 0)
                d[c] = 10;
            placed.push_back(c);
        }
        for (const auto& [cell, hits] : _targets) {
            (void)hits;
            // A target follows the nearest cell already placed and can then itself serve the
            // targets after it.
            d[cell] = nearBest(cell);
            placed.push_back(cell);
        }
    } else if (kind == 20000) {
        std::vector<PomuCell*> ranked;
        for (PomuCell* c : _cells)
            if (c->getPomu() != nullptr)
                ranked.push_back(c);
        // The rainbow's pieces go one after another, by rising x + y and then by falling x. The
        // third in line has distance 2 and starts at 4.
        std::stable_sort(ranked.begin(), ranked.end(), [](PomuCell* a, PomuCell* b) {
            const int sa = a->getIndex().x + a->getIndex().y;
            const int sb = b->getIndex().x + b->getIndex().y;
            if (sa != sb)
                return sa < sb;
            return a->getIndex().x > b->getIndex().x;
        });
        for (size_t i = 0; i < ranked.size(); ++i) {
            d[ranked[i]] = static_cast<int>(i);
            placed.push_back(ranked[i]);
        }
        std::vector<PomuCell*> rest;
        for (PomuCell* c : _cells)
            if (c->getPomu() == nullptr)
                rest.push_back(c);
        for (const auto& [cell, hits] : _targets) {
            (void)hits;
            rest.push_back(cell);
        }
        // These cells are not added to placed, so their delays depend on the pieces alone and not
        // on one another.
        for (PomuCell* c : rest)
            d[c] = nearBest(c);
        // Set last, because the tapped cell was ranked with the others and has to start first
        // whatever its rank.
        if (tapped != nullptr)
            d[tapped->getCoveringMainCell()] = 0;
    } else if (kind == 30006) {
        // The wave crosses the board by diagonals: the cell (2, 3) has distance 5 and starts at
        // 15.
        for (PomuCell* c : _cells)
            d[c] = c->getIndex().x + c->getIndex().y;
        for (const auto& [cell, hits] : _targets) {
            (void)hits;
            d[cell] = cell->getIndex().x + cell->getIndex().y;
        }
        if (tapped != nullptr)
            d[tapped->getCoveringMainCell()] = 0;
    } else {
        for (PomuCell* c : _cells)
            d[c] = 0;
        for (const auto& [cell, hits] : _targets) {
            (void)hits;
            d[cell] = 0;
        }
    }
    for (const auto& [cell, distance] : d)
        _delays[cell] = distance * step;
}

// Starts everything the scans collected: targets play damage and group cells are deleted.
// _onDeleted runs when all the group's completions are in; when a special piece is made, the slide
// and the change come in between.
void PomuGroup::deletePomu(PomuCell* tapped, bool showScore, int gimmickScoreUnit, bool allowTappedSuper)
{
    _showScore = showScore;
    _gimmickScoreUnit = gimmickScoreUnit;
    _completedCount = 0;
    _pendingNormalDeletes = 0;
    _pendingMoves = 0;
    _tapped = tapped;
    _destinationId = -1;
    _slid = false;
    _finalChanged = false;

    const PomuBase* tappedInner = tapped != nullptr ? tapped->getInner() : nullptr;
    // The kind comes from the tapped cell's inner object; 0 when there is none. Only an ordinary
    // piece, kind 1, can make a special one.
    const int kind = tappedInner != nullptr ? tappedInner->getGimmickId() : 0;
    const int destination = getDestinationSuperDrumId();
    const bool making = kind == 1 && destination != 1;
    if (making) {
        _destinationId = destination;
        GameManager::getInstance()->setNewSuperPomuCell(tapped);
    }

    // Pieces next to the group start.
    std::vector<PomuCell*> surprised;
    for (PomuCell* c : _cells) {
        if (c->getPomu() == nullptr)
            continue;
        // Each piece outside the group is startled once, however many group cells it touches.
        // Protected ones are left out, as they are already part of the deletion.
        for (PomuCell* n : c->getNeighborCellList(nullptr, true)) {
            if (n->getPomu() == nullptr || contains(n) || n->getProtectFlag()
                || std::find(surprised.begin(), surprised.end(), n) != surprised.end())
                continue;
            surprised.push_back(n);
            n->getPomu()->playPomuSurprised();
        }
    }

    computeOrder(tapped, kind);
    const int step = kind == 20000 ? 2 : 3;

    for (const auto& [cell, hits] : _targets) {
        const int delay = _delays[cell];
        // Plain copies, because the lambda below cannot capture names of a structured binding
        // before C++20.
        PomuCell* target = cell;
        const int h = hits;
        // Targets hand out no completion, so the end of the deletion does not wait for their
        // damage.
        cell->every([&](PomuBase* o) {
            if (o->isDeletable(nullptr))
                o->playDamage(h, delay, target);
        });
    }

    // With no cells no completion would ever come, so the callback has to run here.
    if (_cells.empty()) {
        if (_onDeleted) {
            auto fn = std::move(_onDeleted);
            _onDeleted = nullptr;
            fn();
        }
        return;
    }

    // The board drops its reference when the callback runs; each completion handed out holds the group, so it
    // lives until the last of them has run or gone with its piece (a piece may still end after the group's
    // own end, and a play torn down in the middle frees what it was deleting).
    _expectedCount = static_cast<int>(_cells.size());
    _movingCells.clear();
    // A copy, as a completion may run inside the loop and the callback may change the group.
    const std::vector<PomuCell*> cells = _cells;
    const engine::RefPtr<PomuGroup> self(this);
    auto done = [self] { self->onCellDone(); };
    for (PomuCell* c : cells) {
        const int delay = _delays[c];
        Pomu* p = c->getPomu();
        PomuGimmick* outer = c->getOuterGimmick();
        PomuGimmick* inner = c->getInnerGimmick();
        if (p != nullptr && isDeletable(p, tapped, allowTappedSuper)) {
            if (outer != nullptr && outer->isDeletable(nullptr)) {
                // The cover needs a completion of its own, so the total goes up before it starts.
                // The cell's main completion is still to come, which keeps the total from being
                // reached too early.
                ++_expectedCount;
                outer->deleteGimmick(done, delay);
                addGimmickScore(outer, delay, engine::Vec2(0, 30));
            }
            addPomuScore(p, delay);
            // A plain deletion. When a special piece is made instead, the pieces must stay in
            // their cells for the slide.
            if (kind == 1 && !making) {
                p->deleteFromCell(done, delay, false, 3);
            } else if (kind == 1) {
                if (c == tapped) {
                    p->changePomuBefore(done, 0, PomuBase::DELETE_OVER);
                } else {
                    ++_pendingMoves;
                    // Two things are awaited for each sliding piece besides its completion: the
                    // end of its delete animation, counted here, and its arrival, counted in
                    // _pendingMoves.
                    ++_pendingNormalDeletes;
                    _movingCells.push_back(c);
                    p->playDeleteAction(done, delay);
                    p->playDeleteSE(p->getGimmickId(), delay, 3);
                    p->playDeleteNormalPomuAnime(delay, [self] {
                        --self->_pendingNormalDeletes;
                        // An animation that ends after the slide has to trigger the change itself;
                        // _slid keeps this from happening before the slide has begun.
                        if (self->_pendingNormalDeletes == 0 && self->_pendingMoves == 0 && self->_slid)
                            self->finalChange();
                    });
                }
            } else if (kind == 20000 || kind == 30006) {
                p->deleteFromCell(done, delay, c != tapped, step);
            } else if (kind == 40003) {
                p->deleteFromCell(done, delay, true, step);
            } else {
                p->deleteFromCell(done, delay, false, step);
            }
        } else if (!c->hasAgar() && inner != nullptr && inner->isDeletable(nullptr)) {
            // A cover over a gimmick goes with it only when it is a blocking one that can be
            // deleted.
            if (outer != nullptr && outer->isBlockingButDeletable() && outer->isDeletable(nullptr)) {
                ++_expectedCount;
                outer->deleteGimmick(done, delay);
                addGimmickScore(outer, delay, engine::Vec2(0, 30));
            }
            inner->deleteGimmick(done, delay);
            addGimmickScore(inner, delay, engine::Vec2(0, 0));
        } else if (outer != nullptr && outer->isDeletable(nullptr)) {
            // The piece inside a doughnut stays and is released, which is waited for as one more
            // completion. The release from agar is not counted.
            if (p != nullptr && outer->isDountType() && !outer->isDountDeco()) {
                ++_expectedCount;
                p->playReleaseDounut(done, delay);
            } else if (p != nullptr && outer->isAgar()) {
                p->playReleaseAgar(delay);
            }
            outer->deleteGimmick(done, delay);
            addGimmickScore(outer, delay, engine::Vec2(0, 0));
        } else {
            if (c->getBoss() == nullptr)
                PuzzleScoreAnimeManager::getInstance()->forciblyEndCountUp();
            // Nothing here can be deleted, but the cell was counted in the total and must report.
            done();
        }
    }
}

// Runs once for each completion. The last one ends the deletion or, when a special piece is being
// made, starts the slide and leaves the callback for finalChange.
void PomuGroup::onCellDone()
{
    ++_completedCount;
    if (_completedCount != _expectedCount)
        return;
    if (_destinationId != -1) {
        slideStep();
        return;
    }
    auto fn = std::move(_onDeleted);
    _onDeleted = nullptr;
    if (fn)
        fn();
}

// Sends the remaining pieces to the tapped cell. It begins only after every completion of
// deletePomu is in.
void PomuGroup::slideStep()
{
    AudioManager::getInstance()->playSE(20, -1, true);
    _slid = true;
    const std::vector<PomuCell*> moving = _movingCells;
    for (PomuCell* c : moving) {
        Pomu* p = c->getPomu();
        // A piece that already left its cell has nothing to slide; it still counts as arrived.
        if (p == nullptr || !p->isDeleteTarget() || _tapped == nullptr) {
            // Every cell here was counted in _pendingMoves, so one that does not slide must be
            // taken off or the change would wait for ever.
            --_pendingMoves;
            continue;
        }
        p->moveForDelete(_tapped->getIndex(), [self = engine::RefPtr<PomuGroup>(this)] {
            --self->_pendingMoves;
            if (self->_pendingMoves == 0 && self->_pendingNormalDeletes == 0)
                self->finalChange();
        });
    }
    // Needed when no piece slides at all, since then no arrival triggers the change. If an arrival
    // already did, finalChange returns at once.
    if (_pendingMoves == 0 && _pendingNormalDeletes == 0)
        finalChange();
}

// Ends the making of a special piece: the arrived pieces leave their cells, the tapped one
// changes, and then the callback runs.
void PomuGroup::finalChange()
{
    if (_finalChanged)
        return;
    // Arrivals, animations and slideStep itself can all lead here; the flag lets the first one
    // through.
    _finalChanged = true;
    for (PomuCell* c : _movingCells) {
        Pomu* p = c->getPomu();
        // The mark is checked again, because the cell may hold another piece by now.
        if (p != nullptr && p->isDeleteTarget())
            p->removeFromCell();
    }
    Pomu* tappedPiece = _tapped != nullptr ? _tapped->getPomu() : nullptr;
    auto fn = std::move(_onDeleted);
    _onDeleted = nullptr;
    // Without a piece to change, the callback still has to run, or the caller would wait for ever.
    if (tappedPiece == nullptr) {
        if (fn)
            fn();
        return;
    }
    // The callback waits for the change to finish, and the captured reference keeps the group
    // alive until then.
    tappedPiece->changePomuAfter(
        [self = engine::RefPtr<PomuGroup>(this), fn] {
            if (fn)
                fn();
        },
        _destinationId);
}
