/*
 * Holds what lies on one board cell (a piece, an inner and an outer gimmick, walls, a boss) and
 * decides what may enter, cover, replace or leave it. Front and back follow the global
 * turned-around setting, and the fill and skill walks step along the neighbour links in that
 * direction. A fill starts in isFillable, which notes what this cell accepts and lets
 * getNextPomuExistCell walk frontwards to the piece that should come. Gimmick changes take two
 * calls: a getCellChange method picks a cell, then a changePomu method on that cell places the
 * gimmick. Completions run at once when nothing can be placed, and those kept in _storedCallback
 * share that single slot.
 */
#include "Game/Pomu/PomuCell.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/GimmickInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickWallBase.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Random.h"
#include "engine/anim/ResourceManager.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>

namespace {

// Asks the manager on every call and keeps nothing, so a turn of the board counts from the next
// direction query on.
bool turnedAround() { return GameManager::getInstance()->getTurnedAround() != 0; }

bool contains(const std::vector<PomuCell*>& list, const PomuCell* c)
{
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Shuffles use a fresh generator of their own, seeded from the shared engine so a seeded play replays.
std::mt19937 clockGenerator() { return engine::forkRandomEngine(); }

constexpr int SCONE_SMALL = 3901;

// A warp loop in bad stage data must not walk for ever.
constexpr int MAX_FILL_WALK_STEPS = 512;

} // namespace

// Only clears pointers: what they pointed to is not removed from the board, so this suits a cell
// that holds nothing yet. Neighbour links, carpets and the targeted count are left as they are.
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

// The edge opposite to frontSide in both orientations: LEFT_BACK against RIGHT_FRONT, RIGHT_BACK
// against LEFT_FRONT. For cell (3, 4) the front neighbour is (3, 5) normally and (4, 4) when
// turned around.
PomuCell::ECellDirection PomuCell::backSide() { return turnedAround() ? RIGHT_BACK : LEFT_BACK; }

// The plain link: walls, holes and blocking gimmicks are ignored. Walks that must respect them use
// getFrontDirectionConsiderBlocking or test them on their own.
PomuCell* PomuCell::getFrontDirection() const { return turnedAround() ? _leftFront : _rightFront; }

PomuCell* PomuCell::getBackDirection() const { return turnedAround() ? _rightBack : _leftBack; }

bool PomuCell::hasFrontWall(bool valid) const { return hasWall(frontSide(), valid); }

bool PomuCell::hasBackWall(bool valid) const { return hasWall(backSide(), valid); }

// NONE and unknown values give null, the same answer as a side without a neighbour.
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

// Steps from cell to cell over holes and returns the first cell that is not a hole. The blocking
// tests apply to the cell being left, this one and each hole passed, but not to the cell returned,
// so the caller must still check that one. With a hole at (3, 5) and a plain cell at (3, 6), a
// front walk from (3, 4) gives (3, 6); a valid front wall on either (3, 4) or (3, 5) gives null.
PomuCell* PomuCell::directionConsiderBlocking(bool front) const
{
    const ECellDirection side = front ? frontSide() : backSide();
    const PomuCell* cur = this;
    for (int step = 0; step < MAX_FILL_WALK_STEPS; ++step) {
        if (cur->hasWall(side, true) || cur->hasBlockingOuterGimmick() || cur->existBoss())
            return nullptr;
        // A blocking inner gimmick does not stop the walk while its isMove is true.
        if (cur->_innerGimmick != nullptr && cur->_innerGimmick->isBlocking() && !cur->_innerGimmick->isMove())
            return nullptr;
        PomuCell* next = cur->link(side);
        // A null neighbour leaves here as well, so the board's edge and a blocked way look the
        // same to the caller.
        if (next == nullptr || !next->hasHole())
            return next;
        cur = next;
    }
    // Reached when the step limit runs out; the walk then counts as blocked.
    return nullptr;
}

PomuCell* PomuCell::getFrontDirectionConsiderBlocking() const { return directionConsiderBlocking(true); }

PomuCell* PomuCell::getBackDirectionConsiderBlocking() const { return directionConsiderBlocking(false); }

// --- index tests and neighbours ----------------------------------------------------------------------------

bool PomuCell::checkFront(const PomuCell* c) const
{
    return c != nullptr && c->_index.x == _index.x + 1 && c->_index.y == _index.y + 1;
}

// The three front directions map to the index grid like this: x + 1 is left-front, y + 1 is
// right-front and both together are front. These tests compare indexes, not links, so they hold
// even where the links are not set.
bool PomuCell::checkLeftFront(const PomuCell* c) const
{
    return c != nullptr && c->_index.x == _index.x + 1 && c->_index.y == _index.y;
}

bool PomuCell::checkRightFront(const PomuCell* c) const
{
    return c != nullptr && c->_index.x == _index.x && c->_index.y == _index.y + 1;
}

// The cell at x - 1, y + 1 is none of the six linked neighbours, so getNeighborDirection has no
// value for it.
bool PomuCell::checkRight(const PomuCell* c) const
{
    return c != nullptr && c->_index.x == _index.x - 1 && c->_index.y == _index.y + 1;
}

// Compares pointers with the six links, so it depends on the links being set, unlike the index
// tests above.
PomuCell::ECellDirection PomuCell::getNeighborDirection(const PomuCell* c) const
{
    // Must come first: a missing neighbour is a null link, so a null argument would match it and
    // be reported as a real direction.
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

// Tells whether c is one of the six neighbours and is not cut off by valid walls. The four edge
// neighbours look only at this cell's own wall entry, so both cells give the same answer only if
// the wall is entered in both.
bool PomuCell::isNeighboring(const PomuCell* c) const
{
    const ECellDirection d = getNeighborDirection(c);
    switch (d) {
    case NONE: return false;
    case RIGHT_BACK:
    case RIGHT_FRONT:
    case LEFT_FRONT:
    case LEFT_BACK: return !hasWall(d, true);
    // Front and back neighbours touch this cell at a corner, so the way leads through one of two
    // cells beside it, and one route free of walls is enough. From (3, 3) to (2, 2) the routes
    // pass (3, 2) and (2, 3). What lies in the cell passed does not matter.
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

// The least number of steps over the six links, walls and holes ignored; c must not be null.
int PomuCell::getDistance(const PomuCell* c) const
{
    const int dx = _index.x - c->_index.x;
    const int dy = _index.y - c->_index.y;
    // Front and back steps change x and y together, so they help only when both differences have
    // the same sign. From (1, 1) to (4, 3) the differences are -3 and -2, giving max = 3; from (1,
    // 3) to (4, 1) they are -3 and 2, giving 3 + 2 = 5.
    if (dx == 0 || dy == 0 || (dx < 0) != (dy < 0))
        return std::abs(dx) + std::abs(dy);
    return std::max(std::abs(dx), std::abs(dy));
}

// --- walls -------------------------------------------------------------------------------------------------

void PomuCell::addWall(PomuGimmickWallBase* wall, int x, int y)
{
    // The starting value is also the answer when none of the tests match, so x and y must name one
    // of the four edge neighbours; x - 1 is the one that lands here.
    ECellDirection side = RIGHT_BACK;
    if (x == _index.x + 1 && y == _index.y)
        side = LEFT_FRONT;
    else if (x == _index.x && y == _index.y - 1)
        side = LEFT_BACK;
    else if (x == _index.x && y == _index.y + 1)
        side = RIGHT_FRONT;
    addWall(wall, side);
}

// A side keeps the first wall it gets; a second wall for the same side is ignored without notice.
void PomuCell::addWall(PomuGimmickWallBase* wall, ECellDirection side)
{
    if (wall == nullptr || _walls.count(side) != 0)
        return;
    _walls[side] = wall;
    // A wall between two cells can be entered in both, but it has one owning cell: the one that
    // has it on a front side. Between (2, 2) and (3, 2) the wall is LEFT_FRONT for (2, 2) and
    // RIGHT_BACK for (3, 2), so (2, 2) owns it whichever cell is entered first. visit relies on
    // this owner.
    if (wall->getPomuCell() == nullptr || side == LEFT_FRONT || side == RIGHT_FRONT)
        wall->setPomuCell(this);
    // A wall that already has a parent is not handed to the board again when its second cell
    // enters it.
    if (wall->getParent() == nullptr && _board != nullptr)
        wall->setMatrix(_board);
}

PomuGimmickWallBase* PomuCell::getWall(ECellDirection side) const
{
    auto it = _walls.find(side);
    return it == _walls.end() ? nullptr : it->second;
}

// With valid false any entered wall counts; with valid true the wall must also report itself
// valid. A wall can therefore stay in the map without blocking anything.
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
    // Keeps both ends in step: the slot points to the piece and the piece to its cell. The piece
    // that was in the slot is not told or removed, and after a null it still names this cell.
    _pomu = p;
    if (p != nullptr)
        p->setPomuCell(this);
}

// Null means that no piece could be made, and the cell is then unchanged. The handlers are moved
// into the new piece, and its position is set last, once it has its cell and board.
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

// The target must be another, non-null cell: the slot here is cleared after the hand-over, so
// moving to the same cell would lose the piece. A piece already in the target is overwritten, and
// an empty source empties the target.
void PomuCell::movePomu(PomuCell* target)
{
    target->setPomu(_pomu);
    _pomu = nullptr;
}

// These two gimmick ids are also the ones a goal cell takes in getNextPomuExistCell.
bool PomuCell::hasPomulingPomuType() const
{
    return _pomu != nullptr && (_pomu->getGimmickId() == 11 || _pomu->getGimmickId() == 21);
}

// The order decides what the id tests see: a piece hides the inner gimmick, and both hide the
// boss. A moving boss is still returned, since only existBoss looks at whether it moves.
PomuBase* PomuCell::getInner() const
{
    if (_pomu != nullptr)
        return _pomu;
    if (_innerGimmick != nullptr)
        return _innerGimmick;
    return _boss;
}

PomuGimmick* PomuCell::getGimmick() const { return _innerGimmick != nullptr ? _innerGimmick : _outerGimmick; }

// Sets this one cell alone. A gimmick that covers several cells has to go through addGimmick,
// which fills the slot of each of them.
void PomuCell::setInnerGimmick(PomuGimmick* g)
{
    _innerGimmick = g;
    if (g != nullptr)
        g->setPomuCell(this);
}

// Moves the slot of this cell only; as with movePomu, the target must be a different cell and its
// old inner gimmick is overwritten.
void PomuCell::moveGimmick(PomuCell* target)
{
    target->setInnerGimmick(_innerGimmick);
    _innerGimmick = nullptr;
}

// Enters the same gimmick in each cell it covers, while setPomuCell names this one as its main
// cell. Slots are overwritten without taking the old content off the board, so callers clear them
// first where that matters.
void PomuCell::addGimmick(PomuGimmick* g)
{
    if (g == nullptr)
        return;
    const bool outer = g->isOuter();
    for (PomuCell* c : g->getPomuCellList(this)) {
        // The covered list can contain null entries, which are skipped.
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

// These outer gimmicks let a piece come in when the cell has no inner content, even if they count
// as blocking; the long form of isFillable uses this.
bool PomuCell::hasFillableBlockingOuterGimmick() const
{
    return hasAgar() || hasNeriame() || hasExtendNeriame() || hasMitarashiTare();
}

// Under agar the outer gimmick is answered first, so the inner one stays out of reach. Otherwise a
// deletable inner gimmick goes before the outer one, and colourful chocolate counts without the
// deletable test. The result may be null, or an outer gimmick that is not deletable.
PomuGimmick* PomuCell::getDeletableGimmick() const
{
    if (hasAgar() || _innerGimmick == nullptr)
        return _outerGimmick;
    if (_innerGimmick->isColorfulChocolate() || _innerGimmick->isDeletable(nullptr))
        return _innerGimmick;
    return _outerGimmick;
}

// Asks getInner, so each covered cell answers with the same shared object, unless a piece in that
// cell hides it.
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

// Turns any covered cell into the cell its covering gimmick is anchored to, so callers can treat
// the whole area as one. A cell without such a gimmick answers itself, so the result is never
// null.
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
    // Places the boss without asking whether it fits; isAddableBoss is the test for that. All four
    // cells share one pointer, and the boss keeps this cell as its own.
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

// False while the boss moves, although the cells still point to it. Walks can then pass, which
// lets the old cells refill during the move.
bool PomuCell::existBoss() const { return _boss != nullptr && !_boss->getIsMoveing(); }

// Changes only who points to whom; the boss's position on screen is not touched here, since the
// slide is played by the boss itself.
void PomuCell::moveBoss(PomuCell* target)
{
    if (_boss == nullptr || target == nullptr)
        return;
    _boss->setPomuCell(target);
    // Both arrays list the corners in the same order, so index i pairs an old corner with the
    // matching new one.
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

// Collects the pieces on the four cells a boss anchored here would cover. Missing cells and cells
// without a piece are skipped, so the list holds none to four entries.
std::vector<Pomu*> PomuCell::getSwapPomus() const
{
    std::vector<Pomu*> out;
    for (const PomuCell* c : {static_cast<const PomuCell*>(this), static_cast<const PomuCell*>(_rightFront),
                              static_cast<const PomuCell*>(_leftFront), static_cast<const PomuCell*>(_front)})
        if (c != nullptr && c->_pomu != nullptr)
            out.push_back(c->_pomu);
    return out;
}

// Starts the boss deletion on whatever is in the three slots. The slots are not cleared in this
// method, and walls and boss are left alone.
void PomuCell::bossDeletePomu()
{
    if (_pomu != nullptr)
        _pomu->playBossDelete();
    if (_innerGimmick != nullptr)
        _innerGimmick->playBossDelete();
    if (_outerGimmick != nullptr)
        _outerGimmick->playBossDelete();
}

// Checks only the ground for a square of four: the three other cells exist, and none of the four
// edges inside the square has a wall. Walls count even when they are not valid at the moment. What
// occupies the cells is not looked at.
bool PomuCell::isAddableLatgeGimmick(const CellPredicate&) const
{
    if (_leftFront == nullptr || _front == nullptr || _rightFront == nullptr)
        return false;
    if (hasWall(RIGHT_FRONT, false) || hasWall(LEFT_FRONT, false))
        return false;
    return !_front->hasWall(RIGHT_BACK, false) && !_front->hasWall(LEFT_BACK, false);
}

// Gimmicks and another boss refuse the place, but ordinary pieces do not.
bool PomuCell::isAddableBoss(const CellPredicate& predicate)
{
    if (!isAddableLatgeGimmick(predicate))
        return false;
    // The neighbours can be used without a null test because isAddableLatgeGimmick has already
    // refused cells that lack one of them.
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
    // The fixed order is piece, inner gimmick, outer gimmick, walls, boss. The hole, id 101, is
    // left out because it is no piece to act on.
    if (_pomu != nullptr)
        fn(_pomu);
    if (inner && _innerGimmick != nullptr && _innerGimmick->getGimmickId() != 101)
        fn(_innerGimmick);
    if (_outerGimmick != nullptr)
        fn(_outerGimmick);
    if (walls) {
        for (const auto& [side, wall] : _walls) {
            (void)side;
            // Two cells may hold the same wall, so only its owner visits it and a sweep over the
            // board meets it once. A covering gimmick or a boss has no such check and is met once
            // for each cell it covers.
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

// The count goes up even if nothing in the cell can be deleted.
void PomuCell::setDeleteTarget()
{
    ++_targetedCount;
    auto mark = [](PomuBase* o) {
        if (o->isDeletable(nullptr))
            o->setDeleteTarget();
    };
    // Agar shields the inner gimmick, so it gets no mark while the agar lies over it.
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

// Cells under a covering gimmick take the order of that gimmick, not one from their own index, so
// the whole covered area is sorted as one object.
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

// --- goal cells, carpets and the selectable guide ----------------------------------------------------------

const char* const PomuCell::GOAL_DATA = "gi_00001";
const char* const PomuCell::CARPET_DATA = "gi_00101";

namespace {

const char* const GOAL_WAIT_PACK = "gi_00001_wait";
const char* const GOAL_ARRIVAL_PACK = "gi_00001_goal";
const char* const GOAL_ASCENT_PACK = "gi_00001_goal_out";
const char* const GOAL_WAIT_INSTANCE = "gi_wait";
const char* const CARPET_PACK = "gi_00101_wait";
// Carpets at 0 lie under goals at 1; a goal that ascends is raised far above both.
constexpr int GOAL_DRAW_ORDER = 1;
constexpr int GOAL_ASCENT_DRAW_ORDER = 1000000;
constexpr int CARPET_DRAW_ORDER = 0;
// A goal without its arrival or ascent animation still ends that state after this many frames, so the move
// that waits for it goes on.
constexpr float GOAL_MISSING_ANIME_FRAMES = 30.0f;
// Names the substitute timer, so that starting another goal animation or removing the goal can
// cancel it.
const char* const GOAL_END_KEY = "goal_anime_end";

// The buffer takes 47 characters and snprintf cuts off longer text, so formats have to stay short
// and use exactly one int.
std::string formatted(const char* format, int n)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

} // namespace

// Having this sprite is what makes the cell a goal for isGoalTypeCell and for the fill demand. It
// is placed at the position of index (0, 0), not at the position of this cell.
void PomuCell::setMainGoalCell()
{
    if (_board == nullptr)
        return;
    _goalSprite = AnimationPlayer::create(GOAL_DATA);
    _goalSprite->setPosition(PomuCellIndex::getPosition(0, 0));
    _board->addChild(_goalSprite, GOAL_DRAW_ORDER);
    playGoalAnime(0);
}

AnimationPartSprite* PomuCell::getGoalSprite() const
{
    return _goalSprite != nullptr ? _goalSprite->getRootCustomSprite() : nullptr;
}

// Types are 0 wait, 1 dimmed, 2 arrival and 3 ascent; any other gives an empty name, which
// playGoalAnime does not play. With two arrived pieces, type 0 gives "gi_00001_wait/wait_2" and
// type 2 gives "gi_00001_goal/goal_2"; with none, type 0 ends in "wait_empty".
std::string PomuCell::getGoalAnimeName(int type) const
{
    const int n = static_cast<int>(_goaledPomuIds.size());
    switch (type) {
    case 0: return std::string(GOAL_WAIT_PACK) + "/" + (n == 0 ? "wait_empty" : formatted("wait_%d", n));
    case 1: return std::string(GOAL_WAIT_PACK) + "/" + (n == 0 ? "dark_empty" : formatted("dark_%d", n));
    case 2: return std::string(GOAL_ARRIVAL_PACK) + "/" + formatted("goal_%d", n);
    case 3: return std::string(GOAL_ASCENT_PACK) + "/goal_out";
    default: return "";
    }
}

// Switches the goal to another animation and rebuilds the pictures of the arrived pieces on it.
// Does nothing on a cell without a goal sprite.
void PomuCell::playGoalAnime(int type)
{
    if (_goalSprite == nullptr)
        return;
    // The pictures hang on parts of the animation that played before, so they go before the next
    // one starts; the loop further down makes new ones.
    for (engine::Node* n : _goalDummyNodes)
        n->removeFromParent();
    _goalDummyNodes.clear();
    _goalSprite->unschedule(GOAL_END_KEY);
    const std::string name = getGoalAnimeName(type);
    const bool played = !name.empty() && _goalSprite->play(name, 0, INT_MAX, type == 0 ? 0 : 1);
    // The substitute end is needed only when someone waits for it: the wait type has no end to
    // report, and without a callback nobody would be told.
    if (!played && type != 0 && _goalSprite->getPlayEndCallback())
        _goalSprite->scheduleOnce([player = _goalSprite](float) { player->forcedEndCallback(); },
                                  CommonUtil::FrameToSec(GOAL_MISSING_ANIME_FRAMES), GOAL_END_KEY);
    AnimationPlayer* holder = _goalSprite;
    // During the ascent the wait picture plays inside a nested part, and the arrived pieces belong
    // on that one. If the nested player is not available, they go on the goal itself.
    if (type == 3) {
        AnimationPlayer* wait = _goalSprite->playInstanceAnime(GOAL_WAIT_INSTANCE, getGoalAnimeName(0), 0, INT_MAX, 1,
                                                               false, false);
        if (wait != nullptr)
            holder = wait;
    }
    // Entry i goes to part ch_dummy_(i + 1). New ids are inserted at the front, so after arrivals
    // 5 and then 8 the list is {8, 5}: 8 sits on ch_dummy_1 and 5 on ch_dummy_2.
    for (size_t i = 0; i < _goaledPomuIds.size(); ++i) {
        Pomu* picture = Pomu::createWithPomuIdForImageOnly(_goaledPomuIds[i], 1);
        if (picture == nullptr)
            continue;
        CommonUtil::ReplaceRef(holder, formatted("ch_dummy_%d", static_cast<int>(i) + 1), picture);
        // A part the animation lacks keeps no picture.
        if (picture->getParent() != nullptr)
            _goalDummyNodes.push_back(picture);
    }
    _goalSprite->animeResume();
}

// Records the arrival before playing, so the first piece already plays goal_1. fn runs when the
// arrival animation ends, or at once on a cell without a goal sprite.
void PomuCell::goalPomulingPomu(int pomuId, std::function<void()> fn)
{
    _storedCallback = std::move(fn);
    _goaledPomuIds.insert(_goaledPomuIds.begin(), pomuId);
    if (_goalSprite == nullptr) {
        onCompleteGoalPomulingPomu();
        return;
    }
    // The end callback has to be set before playGoalAnime, because that method starts the
    // substitute timer only if a callback is present.
    _goalSprite->setPlayEndCallback([this](ss::Player*) { onCompleteGoalPomulingPomu(); });
    playGoalAnime(2);
}

void PomuCell::onCompleteGoalPomulingPomu()
{
    if (_goalSprite != nullptr) {
        // Cleared first so that the wait animation started next cannot end the arrival a second
        // time.
        _goalSprite->setPlayEndCallback(nullptr);
        playGoalAnime(0);
    }
    // The completion is taken out of the member before it runs, because it may start another
    // animation on this cell that stores a new one. The explicit null is needed since a moved-from
    // std::function has no specified content.
    std::function<void()> fn = std::move(_storedCallback);
    _storedCallback = nullptr;
    if (fn)
        fn();
}

// Uses the same _storedCallback as the arrival, so it must not start before a running arrival has
// ended, or that completion is replaced and never runs.
void PomuCell::ascendPomulingPomu(std::function<void()> fn)
{
    _storedCallback = std::move(fn);
    if (_goalSprite == nullptr) {
        onCompleteAscendPomulingPomu();
        return;
    }
    _goalSprite->setLocalZOrder(GOAL_ASCENT_DRAW_ORDER);
    _goalSprite->setPlayEndCallback([this](ss::Player*) { onCompleteAscendPomulingPomu(); });
    playGoalAnime(3);
}

void PomuCell::onCompleteAscendPomulingPomu()
{
    if (AnimationPlayer* goal = _goalSprite) {
        goal->setPlayEndCallback(nullptr);
        // The substitute timer may have led here or may still be pending; in either case it must
        // not fire for a goal that is leaving.
        goal->unschedule(GOAL_END_KEY);
        // The player is inside its own play-end callback; it goes at the end of the frame.
        goal->retain();
        goal->autorelease();
        goal->removeFromParent();
        // From here on the sprite no longer makes this a goal cell, so the fill treats it like
        // others. The arrived ids stay in the list, while the pictures leave together with their
        // parent.
        _goalSprite = nullptr;
        _goalDummyNodes.clear();
    }
    std::function<void()> fn = std::move(_storedCallback);
    _storedCallback = nullptr;
    if (fn)
        fn();
}

// Replaying the wait animation makes the pictures of the arrived pieces anew after a turn; an
// empty goal has none to remake.
void PomuCell::turnAroundGoaledPomulingPomu()
{
    if (!_goaledPomuIds.empty())
        playGoalAnime(0);
}

// The coordinates need not belong to an existing cell; they only give the position. The stage's
// own carpet texture replaces the default one when there is one.
void PomuCell::addCarpetAt(int x, int y)
{
    AnimationPlayer* carpet = AnimationPlayer::create(CARPET_DATA);
    if (engine::Texture2D* texture = ResourcesManager::getInstance()->getCarpetTexture())
        carpet->changeCellMapTexture(CARPET_DATA, texture);
    carpet->setPosition(PomuCellIndex::getPosition(x, y));
    if (_board != nullptr)
        _board->addChild(carpet, CARPET_DRAW_ORDER);
    _carpetSprites.push_back(carpet);
}

void PomuCell::addCarpetSprite()
{
    // Carpets are laid once; deleteCarpetSprite empties the list, after which they can be laid
    // again.
    if (!_carpetSprites.empty() || _board == nullptr)
        return;
    addCarpetAt(_index.x, _index.y);
    // Fills the notch beside a diagonal step. If (2, 2) has a front neighbour (3, 3) but no
    // left-front one, an extra carpet goes to (3, 2), where no cell exists to lay its own; the
    // test below does the same for (2, 3).
    if (_leftFront == nullptr && _front != nullptr)
        addCarpetAt(_index.x + 1, _index.y);
    if (_rightFront == nullptr && _front != nullptr)
        addCarpetAt(_index.x, _index.y + 1);
    playCarpetSprite(true);
}

void PomuCell::playCarpetSprite(bool lit)
{
    const std::string name = std::string(CARPET_PACK) + (lit ? "/part_0_wait" : "/part_0_dark");
    for (AnimationPlayer* carpet : _carpetSprites) {
        carpet->play(name, 1, 0);
        carpet->animeResume();
    }
}

void PomuCell::deleteCarpetSprite()
{
    for (AnimationPlayer* carpet : _carpetSprites) {
        carpet->animePause();
        carpet->removeFromParent();
    }
    _carpetSprites.clear();
}

// The predicate tells what stays selectable, and everything else in the cell is dimmed. The goal
// and the carpets are dimmed in any case. Without a predicate nothing happens at all.
void PomuCell::playSelectableGuide(const std::function<bool(PomuBase*)>& predicate)
{
    if (!predicate)
        return;
    everyWithoutWall([&predicate](PomuBase* o) {
        if (!predicate(o))
            o->playPomuUnselectable();
    });
    if (_goalSprite != nullptr) {
        playGoalAnime(1);
        // These pictures are in no slot of the cell, so the visit above does not reach them.
        for (engine::Node* n : _goalDummyNodes)
            if (auto* picture = dynamic_cast<PomuBase*>(n))
                picture->playPomuUnselectable();
    }
    playCarpetSprite(false);
}

// Here the predicate names what to restore, and no predicate means everything. Goal and carpets
// always return to their lit state.
void PomuCell::stopSelectableGuide(const std::function<bool(PomuBase*)>& predicate)
{
    everyWithoutWall([&predicate](PomuBase* o) {
        if (!predicate || predicate(o))
            o->playPomuStop();
    });
    if (_goalSprite != nullptr)
        playGoalAnime(0);
    playCarpetSprite(true);
}

// --- predicates --------------------------------------------------------------------------------------------

bool PomuCell::outerIs(int id) const { return _outerGimmick != nullptr && _outerGimmick->getGimmickId() == id; }

// Both bounds are inclusive, as in the range tests below.
bool PomuCell::outerIn(int lo, int hi) const
{
    return _outerGimmick != nullptr && _outerGimmick->getGimmickId() >= lo && _outerGimmick->getGimmickId() <= hi;
}

bool PomuCell::innerIn(int lo, int hi) const
{
    return _innerGimmick != nullptr && _innerGimmick->getGimmickId() >= lo && _innerGimmick->getGimmickId() <= hi;
}

// Tests whatever getInner finds, so a piece or a boss can match too, while innerIn looks only at
// the inner gimmick slot.
bool PomuCell::insideIn(int lo, int hi) const
{
    const PomuBase* in = getInner();
    return in != nullptr && in->getGimmickId() >= lo && in->getGimmickId() <= hi;
}

// The outer gimmick is looked at only when there is no inner one; an inner gimmick outside the
// range is not made up for by a matching outer one.
bool PomuCell::fruitIn(int lo, int hi) const
{
    const PomuGimmick* g = _innerGimmick != nullptr ? _innerGimmick : _outerGimmick;
    return g != nullptr && g->getGimmickId() >= lo && g->getGimmickId() <= hi;
}

bool PomuCell::hasHole() const { return insideIn(101, 101); }

// An outer gimmick does not make the cell occupied, but a boss does even while it moves. Goal-type
// cells never count as space, though they may hold no piece.
bool PomuCell::isSpace() const
{
    return _pomu == nullptr && _innerGimmick == nullptr && _boss == nullptr && !isGoalTypeCell();
}

bool PomuCell::isGoalTypeCell() const
{
    return _goalSprite != nullptr || hasJuicer() || hasSweetTea() || hasHotCakePlate() || hasDorayakiPortraitMaker()
        || hasMixJuicer() || hasEmptyAssortmentCookieCan();
}

// Unlike isGoalTypeCell this leaves out the goal sprite, and adds gimmicks that wait for a
// matching partner, such as orange and banana.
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

// A can is a destination only as long as isEmptyCan holds. getInner returns the common base type,
// so the cast is needed to ask it.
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
    // With wallFree the cells behind valid walls are dropped; without it only missing cells are.
    // The order of the list is part of the result, since random picks index into it: another order
    // would change what a seeded play chooses.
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

// Only the four neighbours that share an edge; the front and back cells, which touch at a corner,
// are left out.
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

// One reachable neighbour with an equal, deletable piece is enough. Whether this cell's own piece
// can be deleted is not tested, so callers that need that must ask separately.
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
        // A cell with a piece qualifies if that piece can be deleted. One without a piece must be
        // truly free: no inner gimmick, no boss, no goal type and not empty by stage design. Walls
        // do not matter here.
        if (c->_pomu != nullptr ? c->_pomu->isDeletable(nullptr)
                                : (c->_innerGimmick == nullptr && c->_boss == nullptr && !c->_initialEmptyCell
                                   && !c->isGoalTypeCell()))
            candidates.push_back(c);
    }
    // Needed before the pick, since a remainder by a size of 0 is undefined.
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<size_t>(engine::random()) % candidates.size()];
}

// Shuffles the six neighbours and returns the first that fits, so each suitable cell has a chance.
// Goal pieces, pieces under an outer gimmick and cells behind walls are passed over; null if none
// is left.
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
    // Adds the outer border of one flank cell of a covering gimmick. For a large one anchored at
    // (2, 2), the left flank (3, 2) gives (2, 1), (3, 1), (4, 2), (4, 3), and the right flank (2,
    // 3) gives (1, 2), (1, 3), (2, 4), (3, 4). With (1, 1) behind and (4, 4) in front that makes
    // ten cells. Entries may be null at the board's edge.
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

// Finds the cells nearest to this one that border the connected area around it. Several cells at
// the same smallest distance are all returned, and the list is empty if nothing lies outside the
// area.
std::vector<PomuCell*> PomuCell::getNearestNeighborCell(const CellPredicate& predicate)
{
    std::vector<PomuCell*> result;
    PomuGroup* group = PomuGroup::create();
    if (group == nullptr)
        return result;
    group->add(this);
    // The predicate is passed inverted: the area spreads over cells the predicate refuses, so the
    // accepted ones remain outside as candidates. Without a predicate no cell is refused for the
    // spread.
    group->scanCellChain(this, [&predicate](PomuCell* c) { return !(predicate && predicate(c)); }, false);
    int best = INT_MAX;
    group->every([&](PomuCell* g) {
        for (PomuCell* c : ringAround(g)) {
            if (c == nullptr || group->contains(c) || contains(result, c))
                continue;
            const int d = getDistance(c);
            // A closer cell discards those found before, an equally close one joins them.
            // Distances 3, 2, 2, 4 leave the two cells at 2. Distance is counted by getDistance
            // and ignores walls.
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

// Grows a patch outwards from this cell, one ring of neighbours at a time, taking cells of a ring
// in random order. This cell is always first and is not tested by the predicate. With count 4 and
// six fitting neighbours the result is this cell and three of them; if the patch cannot grow
// further, it is shorter than count.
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
            // Removing the pick keeps a cell from being drawn twice. The next ring is gathered
            // only when this one is used up.
            candidates.erase(candidates.begin() + static_cast<long>(pick));
            if (static_cast<int>(result.size()) >= count)
                return result;
        }
    }
}

// Searches for a random path of count cells, this one included, that steps between neighbours
// without walls and visits no cell twice. If no such path exists, the longest one found is
// returned. The search goes back and tries other branches until it succeeds, so a large count on
// open ground that cannot be met is costly.
std::vector<PomuCell*> PomuCell::getChainCell(const CellPredicate& predicate, int count)
{
    std::vector<PomuCell*> path = {this};
    std::vector<PomuCell*> best;
    std::function<void(PomuCell*)> descend = [&](PomuCell* cell) {
        // k is the number of steps taken, one less than the cells on the path. With count 3 the
        // path is full at k = 2.
        const int k = static_cast<int>(path.size()) - 1;
        std::vector<PomuCell*> options;
        for (PomuCell* c : cell->getNeighborCellList(predicate, true))
            if (!contains(path, c))
                options.push_back(c);
        if (k >= count - 1 || options.empty()) {
            // Since the path has k + 1 cells, this is true only for a path longer than the best so
            // far; equal lengths keep the earlier one.
            if (k >= static_cast<int>(best.size()))
                best = path;
            return;
        }
        std::mt19937 gen = clockGenerator();
        std::shuffle(options.begin(), options.end(), gen);
        for (PomuCell* o : options) {
            // A full path has been found, so the open branches are dropped on the way back up.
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

// Walks backwards to the end of the way and keeps overwriting the result, so the farthest warp-in
// wins. A stop keeps what was found so far, unlike getFrontSpringOutCell, which then gives null.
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

// Looks for the cell a skill can swap with in one direction. With firstFound it is the next
// occupied cell; otherwise equal pieces are passed until a different one appears. For piece ids 3,
// 3, 5 in a row, starting at the first, firstFound gives the second cell and the other mode the
// third. Null if the way ends, is walled off or holds something that cannot be moved or deleted.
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
            // Holes are stepped over, provided no valid wall closes their far side.
            if (x->getGimmickId() == 101 && !c->hasWall(side, true)) {
                c = c->link(side);
                continue;
            }
            return nullptr;
        }
        if (firstFound || !x->isEqualNormalPomuId(pomuId))
            return c;
        // The comparison goes on from the equal piece, so its own walls and id count in the next
        // step.
        cur = c;
    }
    return nullptr;
}

PomuCell* PomuCell::getSkillTargetMoveFront(bool firstFound) { return skillTargetMove(true, firstFound); }

PomuCell* PomuCell::getSkillTargetMoveBack(bool firstFound) { return skillTargetMove(false, firstFound); }

// The direction depends on the gimmick id alone and not on whether the board is turned around. The
// target must be free or hold something movable and deletable that is not in the list of refused
// ids.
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
    // A null occupant here means a goal-type cell, because isSpace has already accepted the truly
    // free ones.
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
    // Both layers must agree, and an empty layer agrees by itself, so a bare cell is fillable. A
    // moving boss also lets the cell fill.
    const PomuBase* in = getInner();
    if (in != nullptr && !in->isFillable())
        return false;
    return _outerGimmick == nullptr || _outerGimmick->isFillable();
}

// True for a cell that wants no particular piece. Only such a cell can be served by a new piece
// from outside, with gulp cola as an exception handled in getNextPomuExistCell.
bool PomuCell::FillDemand::isOrdinary() const
{
    return !(goal || juicer || sweetTea || hotCakePlate || dorayakiPortraitMaker || mixJuicer || orange || banana
             || ichigo || daifuku || anko || mochi || sakuramochiLeafless || sakuraLeaves || emptyCookieCan
             || gulpCola);
}

// Tells whether this cell can receive a piece now and where it comes from: source is an existing
// piece's cell, springOut a spring-out cell, entry the cell where a new piece comes in. All three
// may stay null although the answer is true. warpPath is only added to, so the caller has to pass
// it empty if it wants this walk alone.
bool PomuCell::isFillable(PomuCell** source, std::vector<PomuCell*>& warpPath, PomuCell** springOut,
                          PomuCell** entry)
{
    *entry = nullptr;
    *source = nullptr;
    *springOut = nullptr;
    const bool empty = !hasInner();
    const bool notBlocked = !hasBlockingOuterGimmick();
    // Destinations such as a juicer qualify even while occupied, because the arriving piece goes
    // into them. The ones that wait for a partner must also be free of a blocking outer gimmick,
    // and gulp cola, warps and the fillable outer kinds need the cell to have no inner content.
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

    // Recorded once for this cell, since the walk moves on to other cells but must keep judging
    // candidates by what this one wants.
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
    // The walk reports only that a spring-out will supply the piece; getFrontSpringOutCell then
    // finds which cell that is.
    bool spring = false;
    *source = getNextPomuExistCell(&fillable, &spring, entry, demand, warpPath);
    *springOut = spring ? getFrontSpringOutCell() : nullptr;
    return fillable;
}

// Pieces flow from front to back, so the supplier is searched frontwards. From (3, 4), with (3, 5)
// empty, (3, 6) a hole and a movable piece on (3, 7), the result is (3, 7). The first real
// occupant decides: if it is refused the walk ends, because nothing behind it can pass.
PomuCell* PomuCell::getNextPomuExistCell(bool* fillable, bool* springOut, PomuCell** entry,
                                         const FillDemand& demand, std::vector<PomuCell*>& warpPath)
{
    *fillable = false;
    *springOut = false;
    PomuCell* u = this;
    for (int step = 0; step < MAX_FILL_WALK_STEPS; ++step) {
        PomuCell* next = u->getFrontDirection();
        // A warp-out is fed by its paired cell and not by the cell in front of it, so the walk
        // jumps there and notes the pair for the path. Without a pair the piece is taken to spring
        // out.
        if (u->hasWarpOut()) {
            next = u->_warpPairCell;
            if (next == nullptr) {
                *fillable = demand.isOrdinary();
                *springOut = true;
                return nullptr;
            }
            warpPath.push_back(next);
        }
        // A front wall does not matter on a warp-out, since the piece does not cross that edge. A
        // boss at rest always stops the flow.
        if ((u->hasFrontWall(true) && !u->hasWarpOut()) || u->existBoss()) {
            *fillable = false;
            return nullptr;
        }
        // The front end of the way: no piece is left to take, so a new one must enter at u. That
        // serves only cells without a special demand, or gulp cola if u holds nothing inside.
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
            // entry is set only if the coming fill is not a move gimmick; the cell counts as
            // fillable either way. Without a board, id 1 stands in for the coming fill.
            const int next = _board != nullptr ? _board->getFillPomu(false)->gimmickId : 1;
            if (!GimmickInfo::isMoveGimmick(next))
                *entry = u;
            return nullptr;
        }
        PomuBase* x = next->getInner();
        // A fillable cell has nothing to hand on and a hole only lets things through, so the
        // search continues beyond them.
        if (next->isFillable() || (x != nullptr && x->getGimmickId() == 101)) {
            u = next;
            continue;
        }
        // An empty warp-out is entered here so that the next round follows its pair.
        if (x == nullptr && next->hasWarpOut() && !next->hasWarpSpringOut()) {
            u = next;
            continue;
        }
        if (x == nullptr || !x->isMovable()) {
            // A spring-out can supply the piece when nothing movable is in its cell, but not for a
            // juicer, which needs an existing fruit.
            if (next->hasWarpSpringOut() && !demand.juicer && (x == nullptr || x->isFillable())) {
                *fillable = true;
                *springOut = true;
                return nullptr;
            }
            *fillable = false;
            return nullptr;
        }
        // A piece already moved in this fill is not taken a second time. Each demand below narrows
        // the choice further, so a cell with several demands needs a piece that meets all of them.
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
        // From here on partners ask for each other: orange for banana, ichigo for daifuku, anko
        // for mochi, the leafless sakuramochi for the leaves. Either one may be the cell that
        // waits.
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
        // The gulp test is asked of u, the cell directly behind the candidate, and only if that
        // cell has the gulp cola itself.
        if (demand.gulpCola && u->hasGulpColaIn())
            accepted = accepted && u->getGimmickGulpColaIn()->isPossibleGulp(x);
        *fillable = accepted;
        return accepted ? next : nullptr;
    }
    // The step limit was reached, for example in a ring of warps. fillable and springOut still
    // have their initial false, so the cell is not filled.
    return nullptr;
}

// --- gimmick changes --------------------------------------------------------------------------------------

namespace {

PomuCell* pickRandom(const std::vector<PomuCell*>& candidates)
{
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<size_t>(engine::random()) % candidates.size()];
}

bool accepts(const PomuCell::CellPredicate& predicate, PomuCell* c) { return !predicate || predicate(c); }

// Takes a slot's content off the board; the content empties its own slots as it leaves.
void takeOff(PomuBase* o)
{
    if (o != nullptr)
        o->removeFromCell();
}

constexpr int COTTON_CANDY = 801;
constexpr int FLUFFY_DOUNT = 5001;
constexpr int EXTEND_NERIAME = 5270;
constexpr int NERIAME = 4401;
constexpr int MACARON = 201;
constexpr int MACARON_PORTRAIT = 2001;
constexpr int CHOCOLATE = 401;
constexpr int CHOCOLATE_CHIP_COOKIE = 5120;
constexpr int SAUCED_BALL = 5345;
constexpr int PLAIN_MITARASHI_BALL = 5346;
// A chocolate chip's piece waits this long before it is knocked off.
constexpr int CHOCOLATE_CHIP_SHOOT_FRAMES = 15;
// A chocolate chip's player without its animation still lands after this many frames.
constexpr float CHOCOLATE_CHIP_MISSING_FRAMES = 30.0f;

} // namespace

// Picks a random neighbour for cotton candy to spread to. A plain piece there is allowed, since
// changePomuColorfulCotton removes it after the growth. excluded lets the caller keep cells out of
// the choice. A dount-type cover on this cell stops the spread.
PomuCell* PomuCell::getCellChangeCotton(const CellPredicate& predicate, const std::vector<PomuCell*>& excluded) const
{
    if (_outerGimmick != nullptr && _outerGimmick->isDountType())
        return nullptr;
    std::vector<PomuCell*> candidates;
    for (PomuCell* c : {_front, _back, _leftFront, _leftBack, _rightBack, _rightFront}) {
        if (c == nullptr || c->isGoalTypeCell() || c->hasPomulingPomuType() || c->_innerGimmick != nullptr
            || c->hasBlockingOuterGimmick() || c->_boss != nullptr || !isNeighboring(c))
            continue;
        if (!accepts(predicate, c) || contains(excluded, c))
            continue;
        candidates.push_back(c);
    }
    return pickRandom(candidates);
}

PomuCell* PomuCell::getCellChangeColorfulCotton(const CellPredicate& predicate,
                                                const std::vector<PomuCell*>& excluded) const
{
    return getCellChangeCotton(predicate, excluded);
}

// The opposite need to cotton candy: this gimmick goes over something, so the neighbour must have
// a piece or an inner gimmick but no outer one. Gimmicks that span cells, makers, holes and some
// others cannot be covered.
PomuCell* PomuCell::getCellChangeFluffyDount(const CellPredicate& predicate) const
{
    std::vector<PomuCell*> candidates;
    for (PomuCell* c : {_front, _back, _leftFront, _leftBack, _rightBack, _rightFront}) {
        if (c == nullptr || c->isGoalTypeCell() || c->hasPomulingPomuType() || c->_outerGimmick != nullptr
            || c->_boss != nullptr || c->hasMaker() || c->hasHole())
            continue;
        if (c->hasLargeGimmick() || c->has3SquaresGimmick() || c->has2SquaresGimmick() || c->hasCreamEclairGimmick())
            continue;
        if (c->hasRocketCandy() || c->hasTurnSwitch())
            continue;
        if (c->_pomu == nullptr && c->_innerGimmick == nullptr)
            continue;
        if (!isNeighboring(c) || !accepts(predicate, c))
            continue;
        candidates.push_back(c);
    }
    return pickRandom(candidates);
}

PomuCell* PomuCell::getCellChangeExtendNeriame(const CellPredicate& predicate) const
{
    return getCellChangeFluffyDount(predicate);
}

namespace {

// The cell a skewer grows into from its top, by the stick's direction; null for any other id.
PomuCell* beyondTop(const PomuCell* top, int stickId, int firstStickId)
{
    // Four consecutive ids stand for four directions: with a first id of 4802, stick 4804 has
    // offset 2 and grows to the left-back.
    switch (stickId - firstStickId) {
    case 0: return top->getRightBack();
    case 1: return top->getRightFront();
    case 2: return top->getLeftBack();
    case 3: return top->getLeftFront();
    default: return nullptr;
    }
}

} // namespace

// Called on the stick's cell, and returns the next cell in line beyond the last ball; a stick
// without balls starts from itself. Walls are tested from the top cell, as that is where the
// skewer grows.
PomuCell* PomuCell::getCellChangeDango(const CellPredicate& predicate) const
{
    if (_innerGimmick == nullptr || (_outerGimmick != nullptr && _outerGimmick->isDountType()))
        return nullptr;
    const PomuCell* top = _innerGimmick->getTopDangoCell();
    if (top == nullptr)
        top = this;
    PomuCell* c = beyondTop(top, _innerGimmick->getGimmickId(), 4802);
    if (c == nullptr || c->isGoalTypeCell() || c->hasPomulingPomuType() || c->_innerGimmick != nullptr
        || c->hasBlockingOuterGimmick() || c->_boss != nullptr || !top->isNeighboring(c) || !accepts(predicate, c))
        return nullptr;
    return c;
}

// Differs from the plain skewer in its first stick id and in one exception: a cell with mitarashi
// tare is allowed although that gimmick blocks.
PomuCell* PomuCell::getCellChangeMitarashiDango(const CellPredicate& predicate) const
{
    if (_innerGimmick == nullptr || (_outerGimmick != nullptr && _outerGimmick->isDountType()))
        return nullptr;
    const PomuCell* top = _innerGimmick->getTopDangoCell();
    if (top == nullptr)
        top = this;
    PomuCell* c = beyondTop(top, _innerGimmick->getGimmickId(), 5341);
    if (c == nullptr || c->isGoalTypeCell() || c->hasPomulingPomuType() || c->_innerGimmick != nullptr
        || (c->hasBlockingOuterGimmick() && !c->hasMitarashiTare()) || c->_boss != nullptr
        || !top->isNeighboring(c) || !accepts(predicate, c))
        return nullptr;
    return c;
}

bool PomuCell::isChangeableGimmick(const CellPredicate& predicate) const
{
    if (isGoalTypeCell() || hasPomulingPomuType() || _innerGimmick != nullptr || hasBlockingOuterGimmick()
        || _boss != nullptr)
        return false;
    // The cast is needed because the predicate takes a non-const cell; this method itself changes
    // nothing.
    return accepts(predicate, const_cast<PomuCell*>(this));
}

// The gimmick goes on top, so ordinary pieces and many inner gimmicks may stay below, but an outer
// gimmick already there refuses it.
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

bool PomuCell::isAddableGimmickChocolateChip() const
{
    if (isGoalTypeCell() || hasPomulingPomuType() || _innerGimmick != nullptr || hasBlockingOuterGimmick()
        || _boss != nullptr)
        return false;
    // An empty cell is accepted, and of the pieces only super ones are spared.
    return _pomu == nullptr || !_pomu->isSuperPomu();
}

// Creates the gimmick directly instead of through the board's addGimmick. The slots it covers are
// overwritten, so anything that must leave has to be taken off before.
PomuGimmick* PomuCell::placeNewGimmick(int gimmickId)
{
    PomuGimmick* g = PomuGimmick::createWithGimmickId(gimmickId);
    if (g == nullptr)
        return nullptr;
    addGimmick(g);
    g->resetPosition();
    return g;
}

// The piece stays under the gimmick until the growth ends and is looked up only then, so whatever
// piece is in the cell at that time is removed. The cell must outlive the animation, since the
// callback uses it.
void PomuCell::growAndTakePiece(PomuGimmick* g, std::function<void()> fn)
{
    g->playGrowth([this, fn = std::move(fn)] {
        takeOff(_pomu);
        if (fn)
            fn();
    });
}

void PomuCell::changePomuCotton(std::function<void()> fn) { changePomuColorfulCotton(COTTON_CANDY, std::move(fn)); }

// If the gimmick cannot be made, the piece stays and fn runs immediately, so a waiting sequence
// goes on.
void PomuCell::changePomuColorfulCotton(int gimmickId, std::function<void()> fn)
{
    PomuGimmick* g = placeNewGimmick(gimmickId);
    if (g == nullptr) {
        if (fn)
            fn();
        return;
    }
    growAndTakePiece(g, std::move(fn));
}

// The old outer gimmick leaves first because the new one takes its slot. The piece below is kept,
// unlike with cotton candy.
void PomuCell::changePomuFluffyDount(std::function<void()> fn)
{
    takeOff(_outerGimmick);
    _outerGimmick = nullptr;
    PomuGimmick* g = placeNewGimmick(FLUFFY_DOUNT);
    if (g == nullptr) {
        if (fn)
            fn();
        return;
    }
    g->playGrowth(std::move(fn));
}

void PomuCell::changePomuExtendNeriame(std::function<void()> fn)
{
    takeOff(_outerGimmick);
    _outerGimmick = nullptr;
    PomuGimmick* g = placeNewGimmick(EXTEND_NERIAME);
    if (g == nullptr) {
        if (fn)
            fn();
        return;
    }
    g->playGrowth2(std::move(fn));
}

void PomuCell::growDangoBall(PomuCell* from, int ballId, bool mitarashi, std::function<void()> fn)
{
    PomuGimmick* g = PomuGimmick::createWithGimmickId(ballId);
    if (g == nullptr) {
        if (fn)
            fn();
        return;
    }
    // Ties the ball to the cell it was grown from before it is placed.
    g->setManagerCell(from);
    addGimmick(g);
    g->resetPosition();
    // The completion waits in the cell across the growth.
    _storedCallback = std::move(fn);
    g->playGrowth([this] {
        // The piece the ball grew over leaves only when the growth is done.
        takeOff(_pomu);
        std::function<void()> done = std::move(_storedCallback);
        _storedCallback = nullptr;
        if (done)
            done();
    });
    // The tare goes as soon as the growth has started, without waiting for its end.
    if (mitarashi && hasMitarashiTare()) {
        takeOff(_outerGimmick);
        _outerGimmick = nullptr;
    }
}

// from is the stick's cell and this is the cell the ball grows into. Without a top cell nothing
// grows and fn runs at once.
void PomuCell::changePomuDango(PomuCell* from, std::function<void()> fn)
{
    const PomuCell* top = from != nullptr && from->_innerGimmick != nullptr ? from->_innerGimmick->getTopDangoCell()
                                                                             : nullptr;
    if (top == nullptr) {
        if (fn)
            fn();
        return;
    }
    const int last = top->_innerGimmick != nullptr ? top->_innerGimmick->getGimmickId() : 0;
    // The balls repeat in a cycle of three: after 4806 comes 4807, after 4807 comes 4808, and
    // after 4808 or a bare stick comes 4806.
    const int next = last == 4806 ? 4807 : last == 4807 ? 4808 : 4806;
    growDangoBall(from, next, false, std::move(fn));
}

void PomuCell::changePomuMitarashiDango(PomuCell* from, std::function<void()> fn)
{
    const PomuCell* top = from != nullptr && from->_innerGimmick != nullptr ? from->_innerGimmick->getTopDangoCell()
                                                                             : nullptr;
    if (top == nullptr) {
        if (fn)
            fn();
        return;
    }
    // The ball is chosen while the tare still lies on the cell, because growDangoBall takes it
    // away.
    growDangoBall(from, hasMitarashiTare() ? SAUCED_BALL : PLAIN_MITARASHI_BALL, true, std::move(fn));
}

void PomuCell::changePomuMacaron(std::function<void()> fn) { replaceGimmick(MACARON, std::move(fn)); }

void PomuCell::changePomuMacaronPortrait(int value, std::function<void()> fn)
{
    replaceGimmick(MACARON_PORTRAIT, std::move(fn), value);
}

void PomuCell::addGimmickSconeSmall(std::function<void()> fn) { replaceGimmick(SCONE_SMALL, std::move(fn)); }

void PomuCell::addGimmickJelly(int gimmickId, std::function<void()> fn) { addGimmick(gimmickId, 0, std::move(fn)); }

// Adds through the board and leaves the present content of the cell in place; replaceGimmick is
// the variant that clears the slot first.
void PomuCell::addGimmick(int gimmickId, int value, std::function<void()> fn)
{
    PomuGimmick* g = _board != nullptr ? _board->addGimmick(this, gimmickId, value) : nullptr;
    if (g == nullptr) {
        if (fn)
            fn();
        return;
    }
    g->resetPosition();
    g->playGrowth(std::move(fn));
}

void PomuCell::addGimmickNeriame(std::function<void()> fn) { addGimmick(NERIAME, 0, std::move(fn)); }

void PomuCell::addGimmickExtendNeriame(std::function<void()> fn) { addGimmick(EXTEND_NERIAME, 0, std::move(fn)); }

void PomuCell::changeDrum(int gimmickId, std::function<void()> fn)
{
    if (_board == nullptr) {
        if (fn)
            fn();
        return;
    }
    _board->addDrum(this, gimmickId, std::move(fn));
}

void PomuCell::changePomu(int gimmickId, int value, std::function<void()> fn)
{
    if (_board == nullptr) {
        if (fn)
            fn();
        return;
    }
    _board->changePomu(this, gimmickId, value, std::move(fn));
}

// Replaces the inner gimmick without an animation to wait for, so fn runs before this method
// returns, whether or not something was placed.
void PomuCell::changeSweetsBoxGimmick(int gimmickId, std::function<void()> fn)
{
    takeOff(_innerGimmick);
    _innerGimmick = nullptr;
    // An outer gimmick is not put over an existing one; in that case the inner slot is just left
    // empty.
    const bool onOuter = GimmickInfo::isOuterGimmick(gimmickId) && _outerGimmick != nullptr;
    if (!onOuter && _board != nullptr) {
        if (PomuGimmick* g = _board->addGimmick(this, gimmickId)) {
            g->resetPosition();
            g->playPomuStop();
        }
    }
    if (fn)
        fn();
}

// Plays a falling chip, knocks the piece off meanwhile and puts the chocolate down when the chip
// lands. Without a board only fn runs.
void PomuCell::addGimmickChocolateChip(std::function<void()> fn)
{
    if (_board == nullptr) {
        if (fn)
            fn();
        return;
    }
    char data[16];
    std::snprintf(data, sizeof data, "gi_%05d", CHOCOLATE_CHIP_COOKIE);
    char motion[40];
    std::snprintf(motion, sizeof motion, "gi_%05d_growth/growth", CHOCOLATE_CHIP_COOKIE);
    const bool hasData = ss::ResourceManager::getInstance()->isDataKeyExists(data);
    AnimationPlayer* player = AnimationPlayer::create(hasData || ss::isLenientMode() ? data : "");
    player->setPosition(_index.getPosition());
    _board->addChild(player, getPomuZOrder());
    // The player keeps the completion until it lands; it leaves the board itself.
    auto land = std::make_shared<std::function<void()>>([this, player, fn = std::move(fn)]() mutable {
        player->setPlayEndCallback(nullptr);
        replaceGimmick(CHOCOLATE, std::move(fn));
        player->retain();
        player->autorelease();
        player->removeFromParent();
    });
    auto landOnce = [land] {
        // Taking the step out and clearing the shared holder makes a second call do nothing. The
        // local copy also stays alive while land clears the play-end callback that called it.
        std::function<void()> step = std::move(*land);
        *land = nullptr;
        if (step)
            step();
    };
    // If the data or the motion is not there, or playing fails, the timer lands the chip instead,
    // so fn still runs.
    if (player->hasData() && player->isAnimeExist(motion) && player->play(motion, 1))
        player->setPlayEndCallback([landOnce](ss::Player*) { landOnce(); });
    else
        player->scheduleOnce([landOnce](float) { landOnce(); }, CommonUtil::FrameToSec(CHOCOLATE_CHIP_MISSING_FRAMES),
                             "chocolate_chip_land");
    if (Pomu* piece = _pomu) {
        // The slot is emptied at once, while the piece itself remains visible until it is shot
        // out. The later replacement therefore does not find it and cannot remove it twice.
        _pomu = nullptr;
        CommonUtil::DelayFrame(
            piece, [piece] { piece->shootOut([piece] { piece->removeFromCell(); }); }, CHOCOLATE_CHIP_SHOOT_FRAMES);
    }
}

// Shares placeReplacing with changeGimmick; here the new gimmick starts with its wait animation,
// there with its growth.
PomuGimmick* PomuCell::replaceGimmick(int gimmickId, std::function<void()> fn, int value, bool notCounted)
{
    return placeReplacing(gimmickId, std::move(fn), value, notCounted, false);
}

PomuGimmick* PomuCell::changeGimmick(int gimmickId, std::function<void()> fn, int value, bool notCounted)
{
    return placeReplacing(gimmickId, std::move(fn), value, notCounted, true);
}

// Swaps the gimmick in the layer that the id belongs to and leaves the other layer alone. Null
// means that none was placed; the old one is gone by then and fn has already run.
PomuGimmick* PomuCell::placeReplacing(int gimmickId, std::function<void()> fn, int value, bool notCounted,
                                      bool growth)
{
    const bool outer = GimmickInfo::isOuterGimmick(gimmickId);
    // A reference to the slot, so removing the old gimmick and clearing the pointer works the same
    // for both layers.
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
    // Only possible after the board has added the gimmick, and _board is not null here because g
    // came from it.
    if (notCounted)
        _board->disableCountGimmick(g);
    g->resetPosition();
    g->updateLocalZOrder(10000);
    // Runs when the first animation ends. An inner gimmick takes the place of the piece, which
    // leaves only now so that the cell does not look empty in between; an outer one keeps the
    // piece under it.
    auto end = [this, outer, fn = std::move(fn)] {
        if (!outer && _pomu != nullptr) {
            Pomu* piece = _pomu;
            _pomu = nullptr;
            piece->removeFromCell();
        }
        if (fn)
            fn();
    };
    if (growth)
        g->playGrowth(std::move(end));
    else
        g->playWait(std::move(end));
    g->setChangeGimmickIdFlg(true);
    return g;
}

// Clears all three slots from the top layer down, without a completion to call. Walls, boss, goal
// and carpets stay.
void PomuCell::changeEmptyGimmick()
{
    takeOff(_outerGimmick);
    _outerGimmick = nullptr;
    takeOff(_innerGimmick);
    _innerGimmick = nullptr;
    takeOff(_pomu);
    _pomu = nullptr;
}
