#include "Game/Pomu/PomuCell.h"

#include "App/GameManager.h"
#include "Data/GimmickInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickWallBase.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"

#include "engine/Random.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {

bool turnedAround() { return GameManager::getInstance()->getTurnedAround() != 0; }

bool contains(const std::vector<PomuCell*>& list, const PomuCell* c)
{
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Shuffles use a fresh generator seeded from the clock in whole seconds.
std::mt19937 clockGenerator() { return std::mt19937(static_cast<uint32_t>(std::time(nullptr))); }

constexpr int SCONE_SMALL = 3901;

// A warp loop in bad stage data must not walk for ever.
constexpr int MAX_FILL_WALK_STEPS = 512;

} // namespace

bool PomuCell::initWithIndex(int x, int y, PomuMatrix* board)
{
    _index = PomuCellIndex(x, y);
    _board = board;
    _pomu = nullptr;
    _innerGimmick = nullptr;
    _outerGimmick = nullptr;
    _workGimmick = nullptr;
    _walls.clear();
    _boss = nullptr;
    _initialEmptyCell = false;
    _warpPairCell = nullptr;
    _goaledPomuIds.clear();
    _goalDummyNodes.clear();
    _goalSprite = nullptr;
    return true;
}

// --- direction ---------------------------------------------------------------------------------------------

PomuCell::ECellDirection PomuCell::frontSide() { return turnedAround() ? LEFT_FRONT : RIGHT_FRONT; }

PomuCell::ECellDirection PomuCell::backSide() { return turnedAround() ? RIGHT_BACK : LEFT_BACK; }

PomuCell* PomuCell::getFrontDirection() const { return turnedAround() ? _leftFront : _rightFront; }

PomuCell* PomuCell::getBackDirection() const { return turnedAround() ? _rightBack : _leftBack; }

bool PomuCell::hasFrontWall(bool valid) const { return hasWall(frontSide(), valid); }

bool PomuCell::hasBackWall(bool valid) const { return hasWall(backSide(), valid); }

PomuCell* PomuCell::link(ECellDirection side) const
{
    switch (side) {
    case BACK: return _back;
    case RIGHT_BACK: return _rightBack;
    case RIGHT_FRONT: return _rightFront;
    case FRONT: return _front;
    case LEFT_FRONT: return _leftFront;
    case LEFT_BACK: return _leftBack;
    default: return nullptr;
    }
}

PomuCell* PomuCell::directionConsiderBlocking(bool front) const
{
    const ECellDirection side = front ? frontSide() : backSide();
    const PomuCell* cur = this;
    for (int step = 0; step < MAX_FILL_WALK_STEPS; ++step) {
        if (cur->hasWall(side, true) || cur->hasBlockingOuterGimmick() || cur->existBoss())
            return nullptr;
        if (cur->_innerGimmick != nullptr && cur->_innerGimmick->isBlocking() && !cur->_innerGimmick->isMove())
            return nullptr;
        PomuCell* next = cur->link(side);
        if (next == nullptr || !next->hasHole())
            return next;
        cur = next;
    }
    return nullptr;
}

PomuCell* PomuCell::getFrontDirectionConsiderBlocking() const { return directionConsiderBlocking(true); }

PomuCell* PomuCell::getBackDirectionConsiderBlocking() const { return directionConsiderBlocking(false); }

// --- index tests and neighbours ----------------------------------------------------------------------------

bool PomuCell::checkFront(const PomuCell* c) const
{
    return c != nullptr && c->_index.x == _index.x + 1 && c->_index.y == _index.y + 1;
}

bool PomuCell::checkLeftFront(const PomuCell* c) const
{
    return c != nullptr && c->_index.x == _index.x + 1 && c->_index.y == _index.y;
}

bool PomuCell::checkRightFront(const PomuCell* c) const
{
    return c != nullptr && c->_index.x == _index.x && c->_index.y == _index.y + 1;
}

bool PomuCell::checkRight(const PomuCell* c) const
{
    return c != nullptr && c->_index.x == _index.x - 1 && c->_index.y == _index.y + 1;
}

PomuCell::ECellDirection PomuCell::getNeighborDirection(const PomuCell* c) const
{
    if (c == nullptr)
        return NONE;
    if (c == _front)
        return FRONT;
    if (c == _back)
        return BACK;
    if (c == _leftFront)
        return LEFT_FRONT;
    if (c == _leftBack)
        return LEFT_BACK;
    if (c == _rightFront)
        return RIGHT_FRONT;
    if (c == _rightBack)
        return RIGHT_BACK;
    return NONE;
}

bool PomuCell::isNeighboring(const PomuCell* c) const
{
    const ECellDirection d = getNeighborDirection(c);
    switch (d) {
    case NONE: return false;
    case RIGHT_BACK:
    case RIGHT_FRONT:
    case LEFT_FRONT:
    case LEFT_BACK: return !hasWall(d, true);
    case BACK:
        if (!hasWall(LEFT_BACK, true) && !c->hasWall(LEFT_FRONT, true))
            return true;
        return !hasWall(RIGHT_BACK, true) && !c->hasWall(RIGHT_FRONT, true);
    case FRONT:
        if (!hasWall(LEFT_FRONT, true) && !c->hasWall(LEFT_BACK, true))
            return true;
        return !hasWall(RIGHT_FRONT, true) && !c->hasWall(RIGHT_BACK, true);
    }
    return false;
}

int PomuCell::getDistance(const PomuCell* c) const
{
    const int dx = _index.x - c->_index.x;
    const int dy = _index.y - c->_index.y;
    if (dx == 0 || dy == 0 || (dx < 0) != (dy < 0))
        return std::abs(dx) + std::abs(dy);
    return std::max(std::abs(dx), std::abs(dy));
}

// --- walls -------------------------------------------------------------------------------------------------

void PomuCell::addWall(PomuGimmickWallBase* wall, int x, int y)
{
    ECellDirection side = RIGHT_BACK;
    if (x == _index.x + 1 && y == _index.y)
        side = LEFT_FRONT;
    else if (x == _index.x && y == _index.y - 1)
        side = LEFT_BACK;
    else if (x == _index.x && y == _index.y + 1)
        side = RIGHT_FRONT;
    addWall(wall, side);
}

void PomuCell::addWall(PomuGimmickWallBase* wall, ECellDirection side)
{
    if (wall == nullptr || _walls.count(side) != 0)
        return;
    _walls[side] = wall;
    if (wall->getPomuCell() == nullptr || side == LEFT_FRONT || side == RIGHT_FRONT)
        wall->setPomuCell(this);
    if (wall->getParent() == nullptr && _board != nullptr)
        wall->setMatrix(_board);
}

PomuGimmickWallBase* PomuCell::getWall(ECellDirection side) const
{
    auto it = _walls.find(side);
    return it == _walls.end() ? nullptr : it->second;
}

bool PomuCell::hasWall(ECellDirection side, bool valid) const
{
    const PomuGimmickWallBase* wall = getWall(side);
    if (wall == nullptr)
        return false;
    if (!valid)
        return true;
    return wall->isValidWall();
}

PomuCell::ECellDirection PomuCell::getWallDirection(const PomuGimmickWallBase* wall) const
{
    for (const auto& [side, w] : _walls)
        if (w == wall)
            return side;
    return NONE;
}

// --- slots -------------------------------------------------------------------------------------------------

void PomuCell::setPomu(Pomu* p)
{
    _pomu = p;
    if (p != nullptr)
        p->setPomuCell(this);
}

Pomu* PomuCell::addPomu(PieceHandler onTapped, PieceHandler onSelected, PieceHandler onUnselected, int gimmickId,
                        int pomuId)
{
    Pomu* p = Pomu::createWithVariables(gimmickId, pomuId);
    if (p == nullptr)
        return nullptr;
    p->setOnTapped(std::move(onTapped));
    p->setOnSelected(std::move(onSelected));
    p->setOnUnselected(std::move(onUnselected));
    setPomu(p);
    if (_board != nullptr)
        p->setMatrix(_board);
    p->resetPosition();
    return p;
}

void PomuCell::movePomu(PomuCell* target)
{
    target->setPomu(_pomu);
    _pomu = nullptr;
}

bool PomuCell::hasPomulingPomuType() const
{
    return _pomu != nullptr && (_pomu->getGimmickId() == 11 || _pomu->getGimmickId() == 21);
}

PomuBase* PomuCell::getInner() const
{
    if (_pomu != nullptr)
        return _pomu;
    if (_innerGimmick != nullptr)
        return _innerGimmick;
    return _boss;
}

PomuGimmick* PomuCell::getGimmick() const { return _innerGimmick != nullptr ? _innerGimmick : _outerGimmick; }

void PomuCell::setInnerGimmick(PomuGimmick* g)
{
    _innerGimmick = g;
    if (g != nullptr)
        g->setPomuCell(this);
}

void PomuCell::moveGimmick(PomuCell* target)
{
    target->setInnerGimmick(_innerGimmick);
    _innerGimmick = nullptr;
}

void PomuCell::addGimmick(PomuGimmick* g)
{
    if (g == nullptr)
        return;
    const bool outer = g->isOuter();
    for (PomuCell* c : g->getPomuCellList(this)) {
        if (c == nullptr)
            continue;
        if (outer)
            c->_outerGimmick = g;
        else
            c->_innerGimmick = g;
    }
    g->setPomuCell(this);
    if (_board != nullptr && g->getParent() == nullptr)
        g->setMatrix(_board);
}

bool PomuCell::hasNotMovableInnerGimmick() const { return _innerGimmick != nullptr && !_innerGimmick->isMovable(); }

bool PomuCell::hasBlockingOuterGimmick() const { return _outerGimmick != nullptr && _outerGimmick->isBlocking(); }

bool PomuCell::hasFillableBlockingOuterGimmick() const
{
    return hasAgar() || hasNeriame() || hasExtendNeriame() || hasMitarashiTare();
}

PomuGimmick* PomuCell::getDeletableGimmick() const
{
    if (hasAgar() || _innerGimmick == nullptr)
        return _outerGimmick;
    if (_innerGimmick->isColorfulChocolate() || _innerGimmick->isDeletable(nullptr))
        return _innerGimmick;
    return _outerGimmick;
}

PomuBase* PomuCell::getLargeGimmick() const
{
    PomuBase* in = getInner();
    return in != nullptr && in->isLargeGimmick() ? in : nullptr;
}

PomuBase* PomuCell::get3SquaresGimmick() const
{
    PomuBase* in = getInner();
    return in != nullptr && in->is3SquaresGimmick() ? in : nullptr;
}

PomuBase* PomuCell::get2SquaresGimmick() const
{
    PomuBase* in = getInner();
    return in != nullptr && in->is2SquaresGimmick() ? in : nullptr;
}

PomuBase* PomuCell::getCreamEclairGimmick() const
{
    PomuBase* in = getInner();
    return in != nullptr && GimmickInfo::isCreamEclairGimmick(in->getGimmickId()) ? in : nullptr;
}

PomuCell* PomuCell::getCoveringMainCell()
{
    PomuBase* g = getLargeGimmick();
    if (g == nullptr)
        g = get3SquaresGimmick();
    if (g == nullptr)
        g = get2SquaresGimmick();
    if (g != nullptr && g->getPomuCell() != nullptr)
        return g->getPomuCell();
    return this;
}

// --- boss --------------------------------------------------------------------------------------------------

PomuBoss* PomuCell::addBoss(int bossId)
{
    PomuBoss* boss = PomuBoss::createWithBossId(bossId);
    if (boss == nullptr)
        return nullptr;
    for (PomuCell* c : {this, _rightFront, _leftFront, _front})
        if (c != nullptr)
            c->_boss = boss;
    boss->setPomuCell(this);
    if (_board != nullptr)
        boss->setMatrix(_board);
    boss->resetPosition();
    return boss;
}

bool PomuCell::existBoss() const { return _boss != nullptr && !_boss->getIsMoveing(); }

void PomuCell::moveBoss(PomuCell* target)
{
    if (_boss == nullptr || target == nullptr)
        return;
    _boss->setPomuCell(target);
    PomuCell* mine[] = {this, _leftFront, _rightFront, _front};
    PomuCell* theirs[] = {target, target->_leftFront, target->_rightFront, target->_front};
    for (int i = 0; i < 4; ++i) {
        if (mine[i] == nullptr)
            continue;
        if (theirs[i] != nullptr)
            theirs[i]->_boss = mine[i]->_boss;
        mine[i]->_boss = nullptr;
    }
}

std::vector<Pomu*> PomuCell::getSwapPomus() const
{
    std::vector<Pomu*> out;
    for (const PomuCell* c : {static_cast<const PomuCell*>(this), static_cast<const PomuCell*>(_rightFront),
                              static_cast<const PomuCell*>(_leftFront), static_cast<const PomuCell*>(_front)})
        if (c != nullptr && c->_pomu != nullptr)
            out.push_back(c->_pomu);
    return out;
}

void PomuCell::bossDeletePomu()
{
    if (_pomu != nullptr)
        _pomu->playBossDelete();
    if (_innerGimmick != nullptr)
        _innerGimmick->playBossDelete();
    if (_outerGimmick != nullptr)
        _outerGimmick->playBossDelete();
}

bool PomuCell::isAddableLatgeGimmick(const CellPredicate&) const
{
    if (_leftFront == nullptr || _front == nullptr || _rightFront == nullptr)
        return false;
    if (hasWall(RIGHT_FRONT, false) || hasWall(LEFT_FRONT, false))
        return false;
    return !_front->hasWall(RIGHT_BACK, false) && !_front->hasWall(LEFT_BACK, false);
}

bool PomuCell::isAddableBoss(const CellPredicate& predicate)
{
    if (!isAddableLatgeGimmick(predicate))
        return false;
    for (PomuCell* c : {this, _rightFront, _leftFront, _front}) {
        if (c->_innerGimmick != nullptr || c->_outerGimmick != nullptr || c->_boss != nullptr)
            return false;
        if (predicate && !predicate(c))
            return false;
    }
    return true;
}

// --- visiting and targeting --------------------------------------------------------------------------------

void PomuCell::visit(const PieceFunction& fn, bool inner, bool walls) const
{
    if (_pomu != nullptr)
        fn(_pomu);
    if (inner && _innerGimmick != nullptr && _innerGimmick->getGimmickId() != 101)
        fn(_innerGimmick);
    if (_outerGimmick != nullptr)
        fn(_outerGimmick);
    if (walls) {
        for (const auto& [side, wall] : _walls) {
            (void)side;
            const PomuCell* own = wall->getPomuCell();
            if (own != nullptr && own->_index == _index)
                fn(wall);
        }
    }
    if (_boss != nullptr)
        fn(_boss);
}

void PomuCell::every(const PieceFunction& fn) const { visit(fn, true, true); }

void PomuCell::everyWithoutGimmickIn(const PieceFunction& fn) const { visit(fn, false, true); }

void PomuCell::everyWithoutWall(const PieceFunction& fn) const { visit(fn, true, false); }

void PomuCell::setDeleteTarget()
{
    ++_targetedCount;
    auto mark = [](PomuBase* o) {
        if (o->isDeletable(nullptr))
            o->setDeleteTarget();
    };
    if (hasAgar())
        everyWithoutGimmickIn(mark);
    else
        every(mark);
}

void PomuCell::resetTargetedCount()
{
    _targetedCount = 0;
    every([](PomuBase* o) { o->resetTargetedCount(); });
}

int PomuCell::getPomuZOrder() const
{
    if (const PomuBase* g = getLargeGimmick())
        return g->calcZOrder();
    if (const PomuBase* g = get3SquaresGimmick())
        return g->calcZOrder();
    if (const PomuBase* g = get2SquaresGimmick())
        return g->calcZOrder();
    return PomuBase::calcZOrder(_index.x, _index.y);
}

// --- predicates --------------------------------------------------------------------------------------------

bool PomuCell::outerIs(int id) const { return _outerGimmick != nullptr && _outerGimmick->getGimmickId() == id; }

bool PomuCell::outerIn(int lo, int hi) const
{
    return _outerGimmick != nullptr && _outerGimmick->getGimmickId() >= lo && _outerGimmick->getGimmickId() <= hi;
}

bool PomuCell::innerIn(int lo, int hi) const
{
    return _innerGimmick != nullptr && _innerGimmick->getGimmickId() >= lo && _innerGimmick->getGimmickId() <= hi;
}

bool PomuCell::insideIn(int lo, int hi) const
{
    const PomuBase* in = getInner();
    return in != nullptr && in->getGimmickId() >= lo && in->getGimmickId() <= hi;
}

bool PomuCell::fruitIn(int lo, int hi) const
{
    const PomuGimmick* g = _innerGimmick != nullptr ? _innerGimmick : _outerGimmick;
    return g != nullptr && g->getGimmickId() >= lo && g->getGimmickId() <= hi;
}

bool PomuCell::hasHole() const { return insideIn(101, 101); }

bool PomuCell::isSpace() const
{
    return _pomu == nullptr && _innerGimmick == nullptr && _boss == nullptr && !isGoalTypeCell();
}

bool PomuCell::isGoalTypeCell() const
{
    return _goalSprite != nullptr || hasJuicer() || hasSweetTea() || hasHotCakePlate() || hasDorayakiPortraitMaker()
        || hasMixJuicer() || hasEmptyAssortmentCookieCan();
}

bool PomuCell::hasDestGimmick() const
{
    return hasJuicer() || hasSweetTea() || hasHotCakePlate() || hasDorayakiPortraitMaker() || hasMixJuicer()
        || hasOrange() || hasBanana() || hasGulpColaIn() || hasIchigo() || hasDaifuku() || hasAnko() || hasMochi()
        || hasSakuramochiLeafless() || hasSakuraLeaves() || hasEmptyAssortmentCookieCan();
}

bool PomuCell::hasWarpIn() const { return _outerGimmick != nullptr && _outerGimmick->isWarpIn(); }

bool PomuCell::hasWarpOut() const { return _outerGimmick != nullptr && _outerGimmick->isWarpOut(); }

PomuGimmick* PomuCell::getGimmickGulpColaIn() const { return hasGulpColaIn() ? _outerGimmick : nullptr; }

bool PomuCell::hasMaker() const
{
    return hasMacaronMaker() || hasMacaronPortraitMaker() || hasJellyMaker() || hasJellyPortraitMaker()
        || hasCoffeeJellyMaker() || hasDrumMaker() || hasIceMaker() || hasChocolatePortraitMaker()
        || hasCaramelMaker() || hasSoftCreamMaker() || hasCottonCandyMaker() || hasColorfulCottonCandyMaker()
        || hasWaffleMaker() || hasDorayakiPortraitMaker();
}

bool PomuCell::hasEmptyAssortmentCookieCan() const
{
    if (!hasAssortmentCookieCan())
        return false;
    const auto* can = dynamic_cast<const PomuGimmick*>(getInner());
    return can != nullptr && can->isEmptyCan();
}

bool PomuCell::hasDrum() const { return _pomu != nullptr && _pomu->isDrum(); }

// --- searches ----------------------------------------------------------------------------------------------

std::vector<PomuCell*> PomuCell::getNeighborCellList(const CellPredicate& predicate, bool wallFree) const
{
    std::vector<PomuCell*> out;
    for (PomuCell* c : {_front, _back, _leftFront, _leftBack, _rightBack, _rightFront}) {
        if (c == nullptr || (wallFree && !isNeighboring(c)))
            continue;
        if (predicate && !predicate(c))
            continue;
        out.push_back(c);
    }
    return out;
}

std::vector<PomuCell*> PomuCell::getCrossNeighborCellList(const CellPredicate& predicate, bool wallFree) const
{
    std::vector<PomuCell*> out;
    for (PomuCell* c : {_leftFront, _leftBack, _rightBack, _rightFront}) {
        if (c == nullptr || (wallFree && !isNeighboring(c)))
            continue;
        if (predicate && !predicate(c))
            continue;
        out.push_back(c);
    }
    return out;
}

bool PomuCell::isGrouped() const
{
    if (_pomu == nullptr)
        return false;
    const int pomuId = _pomu->getPomuId();
    for (PomuCell* c : {_front, _back, _leftFront, _leftBack, _rightFront, _rightBack}) {
        if (c == nullptr || !isNeighboring(c) || c->_pomu == nullptr)
            continue;
        if (c->_pomu->isEqualNormalPomuId(pomuId) && c->_pomu->isDeletable(nullptr))
            return true;
    }
    return false;
}

PomuCell* PomuCell::getRandomNormalCellFromAround() const
{
    std::vector<PomuCell*> candidates;
    for (PomuCell* c : getNeighborCellList(nullptr, false)) {
        if (c->_pomu != nullptr ? c->_pomu->isDeletable(nullptr)
                                : (c->_innerGimmick == nullptr && c->_boss == nullptr && !c->_initialEmptyCell
                                   && !c->isGoalTypeCell()))
            candidates.push_back(c);
    }
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<size_t>(engine::random()) % candidates.size()];
}

PomuCell* PomuCell::getNeighborPomuCell() const
{
    std::vector<PomuCell*> around = {_front, _back, _leftFront, _leftBack, _rightBack, _rightFront};
    std::mt19937 gen = clockGenerator();
    std::shuffle(around.begin(), around.end(), gen);
    for (PomuCell* c : around) {
        if (c == nullptr || c->_pomu == nullptr)
            continue;
        const int id = c->_pomu->getGimmickId();
        if (id == 11 || id == 21 || c->_outerGimmick != nullptr || !isNeighboring(c))
            continue;
        return c;
    }
    return nullptr;
}

namespace {

// The cells bordering a covering gimmick anchored at a, or a plain cell's six neighbours.
std::vector<PomuCell*> ringAround(PomuCell* g)
{
    std::vector<PomuCell*> out;
    auto put = [&out](PomuCell* c) { out.push_back(c); };
    auto side = [&put](PomuCell* c, bool left) {
        if (c == nullptr)
            return;
        put(c->getBack());
        put(left ? c->getLeftBack() : c->getRightBack());
        put(left ? c->getLeftFront() : c->getRightFront());
        put(c->getFront());
    };
    const PomuBase* large = g->getLargeGimmick();
    const PomuBase* three = large == nullptr ? g->get3SquaresGimmick() : nullptr;
    const PomuBase* two = large == nullptr && three == nullptr ? g->get2SquaresGimmick() : nullptr;
    const PomuBase* cover = large != nullptr ? large : three != nullptr ? three : two;
    PomuCell* a = cover != nullptr ? cover->getPomuCell() : nullptr;
    if (a == nullptr) {
        for (PomuCell* c : {g->getFront(), g->getLeftFront(), g->getRightFront(), g->getLeftBack(),
                            g->getRightBack(), g->getBack()})
            put(c);
        return out;
    }
    put(a->getBack());
    if (two == nullptr)
        side(a->getLeftFront(), true);
    side(a->getRightFront(), false);
    if (large != nullptr && a->getFront() != nullptr)
        put(a->getFront()->getFront());
    return out;
}

} // namespace

std::vector<PomuCell*> PomuCell::getNearestNeighborCell(const CellPredicate& predicate)
{
    std::vector<PomuCell*> result;
    PomuGroup* group = PomuGroup::create();
    if (group == nullptr)
        return result;
    group->add(this);
    group->scanCellChain(this, [&predicate](PomuCell* c) { return !(predicate && predicate(c)); }, false);
    int best = INT_MAX;
    group->every([&](PomuCell* g) {
        for (PomuCell* c : ringAround(g)) {
            if (c == nullptr || group->contains(c) || contains(result, c))
                continue;
            const int d = getDistance(c);
            if (d < best) {
                result.clear();
                best = d;
                result.push_back(c);
            } else if (d == best) {
                result.push_back(c);
            }
        }
    });
    return result;
}

std::vector<PomuCell*> PomuCell::getNearCell(const CellPredicate& predicate, int count)
{
    std::vector<PomuCell*> result = {this};
    for (;;) {
        std::vector<PomuCell*> candidates;
        for (PomuCell* r : result)
            for (PomuCell* c : r->getNeighborCellList(predicate, true))
                if (!contains(result, c) && !contains(candidates, c))
                    candidates.push_back(c);
        if (candidates.empty())
            return result;
        while (!candidates.empty()) {
            const size_t pick = static_cast<size_t>(engine::random()) % candidates.size();
            result.push_back(candidates[pick]);
            candidates.erase(candidates.begin() + static_cast<long>(pick));
            if (static_cast<int>(result.size()) >= count)
                return result;
        }
    }
}

std::vector<PomuCell*> PomuCell::getChainCell(const CellPredicate& predicate, int count)
{
    std::vector<PomuCell*> path = {this};
    std::vector<PomuCell*> best;
    std::function<void(PomuCell*)> descend = [&](PomuCell* cell) {
        const int k = static_cast<int>(path.size()) - 1;
        std::vector<PomuCell*> options;
        for (PomuCell* c : cell->getNeighborCellList(predicate, true))
            if (!contains(path, c))
                options.push_back(c);
        if (k >= count - 1 || options.empty()) {
            if (k >= static_cast<int>(best.size()))
                best = path;
            return;
        }
        std::mt19937 gen = clockGenerator();
        std::shuffle(options.begin(), options.end(), gen);
        for (PomuCell* o : options) {
            if (static_cast<int>(best.size()) >= count)
                break;
            path.push_back(o);
            descend(o);
            path.pop_back();
        }
    };
    descend(this);
    return best;
}

// The two flow walks share their stop rule: a goal-type cell or a fixed inner gimmick ends the walk before
// that cell is looked at, and the walk starts at this cell itself.
PomuCell* PomuCell::getFrontSpringOutCell()
{
    PomuCell* c = this;
    for (int step = 0; c != nullptr && step < MAX_FILL_WALK_STEPS; ++step) {
        if (c->isGoalTypeCell() || c->hasNotMovableInnerGimmick())
            return nullptr;
        if (c->hasWarpSpringOut())
            return c;
        c = c->getFrontDirectionConsiderBlocking();
    }
    return nullptr;
}

PomuCell* PomuCell::getMostBackWarpInCell()
{
    PomuCell* found = nullptr;
    PomuCell* c = this;
    for (int step = 0; c != nullptr && step < MAX_FILL_WALK_STEPS; ++step) {
        if (c->isGoalTypeCell() || c->hasNotMovableInnerGimmick())
            break;
        if (c->hasWarpIn())
            found = c;
        c = c->getBackDirectionConsiderBlocking();
    }
    return found;
}

PomuCell* PomuCell::skillTargetMove(bool front, bool firstFound)
{
    const bool t = turnedAround();
    const ECellDirection side = front ? (t ? LEFT_FRONT : RIGHT_FRONT) : (t ? RIGHT_BACK : LEFT_BACK);
    PomuCell* cur = this;
    for (int step = 0; step < MAX_FILL_WALK_STEPS; ++step) {
        if (cur->_pomu == nullptr || cur->hasWall(side, true))
            return nullptr;
        const int pomuId = cur->_pomu->getPomuId();
        PomuCell* c = cur->link(side);
        PomuBase* x = nullptr;
        for (;;) {
            if (c == nullptr || !c->hasInner())
                return nullptr;
            x = c->getInner();
            if (x->isDeletable(nullptr) && x->isMovable())
                break;
            if (x->getGimmickId() == 101 && !c->hasWall(side, true)) {
                c = c->link(side);
                continue;
            }
            return nullptr;
        }
        if (firstFound || !x->isEqualNormalPomuId(pomuId))
            return c;
        cur = c;
    }
    return nullptr;
}

PomuCell* PomuCell::getSkillTargetMoveFront(bool firstFound) { return skillTargetMove(true, firstFound); }

PomuCell* PomuCell::getSkillTargetMoveBack(bool firstFound) { return skillTargetMove(false, firstFound); }

PomuCell* PomuCell::getTaiyakiMoveBackCell(int gimmickId)
{
    if (_innerGimmick == nullptr)
        return nullptr;
    const ECellDirection side = gimmickId == 5182 ? RIGHT_BACK : LEFT_BACK;
    PomuCell* target = link(side);
    if (hasWall(side, true) || target == nullptr)
        return nullptr;
    if (target->isSpace())
        return target;
    const PomuBase* in = target->getInner();
    if (in == nullptr || !in->isDeletable(nullptr) || !in->isMovable() || in->isNumberMacaron())
        return nullptr;
    const int id = in->getGimmickId();
    if (id == 3791 || id == 3801 || id == 4501 || (id >= 5250 && id <= 5253))
        return nullptr;
    return target;
}

// --- fill rules --------------------------------------------------------------------------------------------

bool PomuCell::isFillable() const
{
    const PomuBase* in = getInner();
    if (in != nullptr && !in->isFillable())
        return false;
    return _outerGimmick == nullptr || _outerGimmick->isFillable();
}

bool PomuCell::FillDemand::isOrdinary() const
{
    return !(goal || juicer || sweetTea || hotCakePlate || dorayakiPortraitMaker || mixJuicer || orange || banana
             || ichigo || daifuku || anko || mochi || sakuramochiLeafless || sakuraLeaves || emptyCookieCan
             || gulpCola);
}

bool PomuCell::isFillable(PomuCell** source, std::vector<PomuCell*>& warpPath, PomuCell** springOut,
                          PomuCell** entry)
{
    *entry = nullptr;
    *source = nullptr;
    *springOut = nullptr;
    const bool empty = !hasInner();
    const bool notBlocked = !hasBlockingOuterGimmick();
    const bool qualifies =
        isFillable() || hasJuicer() || hasSweetTea() || hasHotCakePlate() || hasDorayakiPortraitMaker()
        || hasMixJuicer() || (hasGulpColaIn() && empty)
        || (notBlocked
            && (hasOrange() || hasBanana() || hasIchigo() || hasDaifuku() || hasAnko() || hasMochi()
                || hasSakuramochiLeafless() || hasSakuraLeaves()))
        || hasEmptyAssortmentCookieCan() || ((hasWarpOut() || hasWarpIn()) && empty)
        || (hasFillableBlockingOuterGimmick() && empty);
    if (!qualifies)
        return false;

    FillDemand demand;
    demand.goal = _goalSprite != nullptr;
    demand.juicer = hasJuicer();
    demand.sweetTea = hasSweetTea();
    demand.hotCakePlate = hasHotCakePlate();
    demand.dorayakiPortraitMaker = hasDorayakiPortraitMaker();
    demand.mixJuicer = hasMixJuicer();
    demand.orange = hasOrange();
    demand.banana = hasBanana();
    demand.ichigo = hasIchigo();
    demand.daifuku = hasDaifuku();
    demand.anko = hasAnko();
    demand.mochi = hasMochi();
    demand.sakuramochiLeafless = hasSakuramochiLeafless();
    demand.sakuraLeaves = hasSakuraLeaves();
    demand.emptyCookieCan = hasEmptyAssortmentCookieCan();
    demand.gulpCola = hasGulpColaIn();

    bool fillable = false;
    bool spring = false;
    *source = getNextPomuExistCell(&fillable, &spring, entry, demand, warpPath);
    *springOut = spring ? getFrontSpringOutCell() : nullptr;
    return fillable;
}

PomuCell* PomuCell::getNextPomuExistCell(bool* fillable, bool* springOut, PomuCell** entry,
                                         const FillDemand& demand, std::vector<PomuCell*>& warpPath)
{
    *fillable = false;
    *springOut = false;
    PomuCell* u = this;
    for (int step = 0; step < MAX_FILL_WALK_STEPS; ++step) {
        PomuCell* next = u->getFrontDirection();
        if (u->hasWarpOut()) {
            next = u->_warpPairCell;
            if (next == nullptr) {
                *fillable = demand.isOrdinary();
                *springOut = true;
                return nullptr;
            }
            warpPath.push_back(next);
        }
        if ((u->hasFrontWall(true) && !u->hasWarpOut()) || u->existBoss()) {
            *fillable = false;
            return nullptr;
        }
        if (next == nullptr) {
            *fillable = demand.isOrdinary();
            if (demand.gulpCola) {
                if (u->hasInner()) {
                    *fillable = false;
                    return nullptr;
                }
                *fillable = true;
            } else if (!demand.isOrdinary()) {
                *fillable = false;
                return nullptr;
            }
            const int next = _board != nullptr ? _board->getFillPomu(false)->gimmickId : 1;
            if (!GimmickInfo::isMoveGimmick(next))
                *entry = u;
            return nullptr;
        }
        PomuBase* x = next->getInner();
        if (next->isFillable() || (x != nullptr && x->getGimmickId() == 101)) {
            u = next;
            continue;
        }
        if (x == nullptr && next->hasWarpOut() && !next->hasWarpSpringOut()) {
            u = next;
            continue;
        }
        if (x == nullptr || !x->isMovable()) {
            if (next->hasWarpSpringOut() && !demand.juicer && (x == nullptr || x->isFillable())) {
                *fillable = true;
                *springOut = true;
                return nullptr;
            }
            *fillable = false;
            return nullptr;
        }
        bool accepted = !x->getFillMovedFlg();
        const int id = x->getGimmickId();
        if (demand.goal)
            accepted = accepted && (id == 11 || id == 21);
        if (demand.juicer)
            accepted = accepted && next->hasFruits();
        if (demand.sweetTea)
            accepted = accepted && next->hasSugarCube();
        if (demand.hotCakePlate)
            accepted = accepted && next->hasHotCakeMaterial();
        if (demand.dorayakiPortraitMaker)
            accepted = accepted && next->hasDorayaki();
        if (demand.mixJuicer)
            accepted = accepted && next->hasFruitBasket();
        if (demand.orange)
            accepted = accepted && next->hasBanana();
        if (demand.banana)
            accepted = accepted && next->hasOrange();
        if (demand.ichigo)
            accepted = accepted && next->hasDaifuku();
        if (demand.daifuku)
            accepted = accepted && next->hasIchigo();
        if (demand.anko)
            accepted = accepted && next->hasMochi();
        if (demand.mochi)
            accepted = accepted && next->hasAnko();
        if (demand.sakuramochiLeafless)
            accepted = accepted && next->hasSakuraLeaves();
        if (demand.sakuraLeaves)
            accepted = accepted && next->hasSakuramochiLeafless();
        if (demand.emptyCookieCan)
            accepted = accepted && next->hasCookie();
        if (demand.gulpCola && u->hasGulpColaIn())
            accepted = accepted && u->getGimmickGulpColaIn()->isPossibleGulp(x);
        *fillable = accepted;
        return accepted ? next : nullptr;
    }
    return nullptr;
}

bool PomuCell::isChangeableGimmick(const CellPredicate& predicate) const
{
    if (isGoalTypeCell() || hasPomulingPomuType() || _innerGimmick != nullptr || hasBlockingOuterGimmick()
        || _boss != nullptr)
        return false;
    return !predicate || predicate(const_cast<PomuCell*>(this));
}

bool PomuCell::isAddableGimmickJelly() const
{
    if (_outerGimmick != nullptr || isGoalTypeCell() || _boss != nullptr)
        return false;
    if (hasHole() || hasWarp() || hasLargeGimmick() || has3SquaresGimmick() || has2SquaresGimmick())
        return false;
    if (hasBaumkuchen() || hasMaker() || hasCreamEclairGimmick())
        return false;
    return !(hasRocketCandy() || hasJellyMaterial() || hasTurnSwitch() || hasMitarashiDangoTare());
}

PomuGimmick* PomuCell::replaceGimmick(int gimmickId, std::function<void()> fn, int value)
{
    const bool outer = GimmickInfo::isOuterGimmick(gimmickId);
    PomuGimmick*& slot = outer ? _outerGimmick : _innerGimmick;
    if (PomuGimmick* old = slot; old != nullptr) {
        old->removeFromCell();
        slot = nullptr;
    }
    PomuGimmick* g = _board != nullptr ? _board->addGimmick(this, gimmickId, value) : nullptr;
    if (g == nullptr) {
        if (fn)
            fn();
        return nullptr;
    }
    g->resetPosition();
    g->updateLocalZOrder(10000);
    g->playPomuAnime(PomuBase::WAIT, [this, outer, fn = std::move(fn)](engine::Node*) {
        if (!outer && _pomu != nullptr) {
            Pomu* piece = _pomu;
            _pomu = nullptr;
            piece->removeFromCell();
        }
        if (fn)
            fn();
    });
    g->setChangeGimmickIdFlg(true);
    return g;
}

void PomuCell::addGimmickJelly(int gimmickId, std::function<void()> fn)
{
    PomuGimmick* g = _board != nullptr ? _board->addGimmick(this, gimmickId) : nullptr;
    if (g == nullptr) {
        if (fn)
            fn();
        return;
    }
    g->resetPosition();
    g->playPomuAnime(PomuBase::GROWTH, [fn = std::move(fn)](engine::Node*) {
        if (fn)
            fn();
    });
}

void PomuCell::addGimmickSconeSmall(std::function<void()> fn) { replaceGimmick(SCONE_SMALL, std::move(fn)); }
