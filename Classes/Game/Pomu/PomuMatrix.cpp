/*
 * Runs the puzzle board: it builds the cells, lays the stage's pieces and gimmicks on them, and
 * carries a tap through to the end of the move. A tap goes through group lookup, scoring, timed
 * deletion, gimmick reactions, removals, refill and the win check, then through a chain of refresh
 * steps that hands the board back to the waiting state. Steps are joined by continuations, so a
 * step with nothing to do must still run the one it was given. Animations that run side by side
 * are joined by wait counters, and the game status decides which touches and refresh steps take
 * effect.
 */
#include "Game/Pomu/PomuMatrix.h"

#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/TutorialManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/BossInfo.h"
#include "Data/GimmickInfo.h"
#include "Data/RuleChangeInfo.h"
#include "Data/StageInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickArrowChocolate.h"
#include "Game/Gimmick/PomuGimmickBar.h"
#include "Game/Gimmick/PomuGimmickBox.h"
#include "Game/Gimmick/PomuGimmickCookieCan.h"
#include "Game/Gimmick/PomuGimmickDango.h"
#include "Game/Gimmick/PomuGimmickMaker.h"
#include "Game/Gimmick/PomuGimmickPopping.h"
#include "Game/Gimmick/PomuGimmickPortrait.h"
#include "Game/Gimmick/PomuGimmickLayered.h"
#include "Game/Gimmick/PomuGimmickWallBase.h"
#include "Game/Gimmick/PomuGimmickWarp.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Gimmick/PomuGimmickPopcorn.h"
#include "Game/Gimmick/PomuGimmickRocketCandy.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuCountMap.h"
#include "Game/Pomu/PomuFillWarpManager.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/ScoreCount.h"
#include "Master/BossAddGimmickMast.h"
#include "Master/EventRewardMast.h"
#include "Master/StageAddGimmickMast.h"
#include "Master/StageMast.h"
#include "Master/StageSetMast.h"
#include "Master/StageSetWallMast.h"
#include "Master/SuperpomuBossFactorMast.h"
#include "Master/TutorialMast.h"
#include "Master/TutorialStageSetMast.h"
#include "Wnd/Puzzle/MainWnd.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"
#include "Wnd/Puzzle/PuzzleScoreAnimeManager.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Keys of the start-flag map. Both are entered as false in the constructor, and the board leaves
// for the waiting state only once the setter of each has turned it true.
constexpr const char* START_FLAG_MAIN = "main";
constexpr const char* START_FLAG_MATRIX = "matrix";
// Frames after the last pop-up of a layout before its sound.
constexpr int POP_SOUND_DELAY_FRAMES = 10;
constexpr int SE_POP = 63;
// The pop-up variant of a bar's segments.
constexpr int BAR_POP_UP_WAIT = 6;

// Looked up afresh on each call. The callers use the result without a null check, so the game data
// must exist before a board is created.
GameData* play() { return GameManager::getInstance()->getGameData(); }

GameLogData* playLog() { return GameManager::getInstance()->getGameLogData(); }

StageInfo* stageInfo() { return StageInfo::getInstance(); }

// A uniform index below n from the shared engine, as every single pick of the board.
size_t randomIndex(size_t n) { return static_cast<size_t>(engine::random()) % n; }

// Ids 11 and 21 are the pieces that travel to a goal cell instead of being matched. Their kind
// comes from the mission data in placeRow, madeOf refuses to make them, and a tap never sets them
// off.
bool isPomulingId(GimmickId id) { return id == 11 || id == 21; }

} // namespace

// --- creation ------------------------------------------------------------------------------------------------

PomuMatrix::PomuMatrix()
{
    // Both keys must be present from the start: isAllStartFlagReady only looks for a false entry,
    // so an empty map would already count as ready.
    _startFlags[START_FLAG_MAIN] = false;
    _startFlags[START_FLAG_MATRIX] = false;
    scheduleUpdate();
}

// Two-step creation: a board whose init fails is deleted by hand and null is returned. A good one
// goes to the autorelease pool, so the caller has to add it to a parent or retain it to keep it.
PomuMatrix* PomuMatrix::createWithOnGameEndCallback(GameEndCallback fn)
{
    auto* board = new PomuMatrix();
    if (!board->initWithOnGameEndCallback(std::move(fn))) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

// The cells are plain heap objects owned by _cellList, not nodes of the scene, so nothing frees
// them unless clearPomuCells does.
PomuMatrix::~PomuMatrix()
{
    unscheduleUpdate();
    clearFillPomuList();
    clearPomuCells();
}

// The order of the set-up matters. Rows and walls look their cells up by index, so the grid comes
// first; the warp pairs are found by searching the outer gimmicks, so pairing comes after the rows
// have been laid.
bool PomuMatrix::initWithOnGameEndCallback(GameEndCallback fn)
{
    if (!engine::Node::init())
        return false;
    _onGameEndCallback = std::move(fn);
    // The header may report a finished phase before the move chain gets as far as checkPhaseClear.
    // The flag remembers the event, so the phase change does not wait for something that has
    // already been sent.
    _eventManager.addListener(EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK,
                              [this](engine::EventCustom*) { _phaseOkReceived = true; });
    clearPomuCells();
    const StageMast* stage = play()->getGameRule().getStageMast();
    // Without stage data the board id falls back to -4, which makes the grid size -4 + 4 = 0: no
    // cells are built and the later lookups find nothing.
    buildGrid(stage != nullptr ? stage->boardId : -4);
    // Under a rule that counts these pieces, the corner cell (0, 0) becomes the shared goal. It is
    // only fetched here and gets marked as the goal once rows, walls and warps are in place.
    if (play()->getGameRule().hasPomulingPomuType())
        _mainGoalCell = findMatrix(0, 0);
    const int stageId = play()->getLastStageId();
    GameManager* gm = GameManager::getInstance();
    stageSet(gm->getStageInitMast(stageId), nullptr);
    stageSetWall(gm->getStageWallInitMast(stageId));
    setSodaGimmickPair();
    setAddGimmick();
    if (_mainGoalCell != nullptr)
        _mainGoalCell->setMainGoalCell();
    for (PomuCell* c : _cellList)
        if (!c->hasHole())
            c->addCarpetSprite();
    // Lets other code add a piece by index alone. An index off the board gives a null cell, which
    // addPomu ignores.
    _eventManager.addMatrixAddPomuEventListener(
        [this](int gimmickId, int pomuId, int x, int y) { addPomu(findMatrix(x, y), gimmickId, pomuId); });
    return true;
}

// Lays a square of boardId + 4 cells a side and keeps only the band where the two indexes differ
// by at most 4, which cuts two opposite corners off. Board id 5 gives a side of 9: of the 81 index
// pairs 20 fall outside the band, such as (0, 5), and 61 cells remain.
void PomuMatrix::buildGrid(int boardId)
{
    const int n = boardId + 4;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (std::abs(i - j) <= 4)
                addCell(i, j);
    constructCellLink();
}

// Asking twice for one index returns the first cell, so list and index map stay one to one. The
// list owns the cell; the map is only a quick way to find it.
PomuCell* PomuMatrix::addCell(int x, int y)
{
    if (PomuCell* existing = findMatrix(x, y); existing != nullptr)
        return existing;
    auto* cell = new PomuCell();
    cell->initWithIndex(x, y, this);
    _cellList.push_back(cell);
    _cellsByIndex[indexKey(x, y)] = cell;
    return cell;
}

// Puts the cells in their final order and ties each one to its neighbours. Four of the links are
// set forwards and the opposite four in the same step, so both ends of a link agree.
void PomuMatrix::constructCellLink()
{
    // This order, by y and then by x, is what the rest of the board means by the first cell:
    // predicate searches return the match with the lowest y, then the lowest x. The order also
    // numbers the boss's drops.
    std::stable_sort(_cellList.begin(), _cellList.end(), [](const PomuCell* a, const PomuCell* b) {
        if (a->getIndex().y != b->getIndex().y)
            return a->getIndex().y < b->getIndex().y;
        return a->getIndex().x < b->getIndex().x;
    });
    // For cell (2, 2) the links are front (3, 3), left front (3, 2), right front (2, 3) and right
    // (1, 3). A neighbour off the board is null in the lookup and leaves the link unset, which is
    // how later walks know the edge.
    for (PomuCell* c : _cellList) {
        const int x = c->getIndex().x, y = c->getIndex().y;
        if (PomuCell* f = findMatrix(x + 1, y + 1); f != nullptr && c->getFront() == nullptr) {
            c->setFront(f);
            f->setBack(c);
        }
        if (PomuCell* f = findMatrix(x + 1, y); f != nullptr && c->getLeftFront() == nullptr) {
            c->setLeftFront(f);
            f->setRightBack(c);
        }
        if (PomuCell* f = findMatrix(x, y + 1); f != nullptr && c->getRightFront() == nullptr) {
            c->setRightFront(f);
            f->setLeftBack(c);
        }
        if (PomuCell* f = findMatrix(x - 1, y + 1); f != nullptr && c->getRight() == nullptr) {
            c->setRight(f);
            f->setLeft(c);
        }
    }
}

void PomuMatrix::clearPomuCells()
{
    // The pieces point at their cells while they leave, so the cells go last.
    _groupList.clear();
    // These members and lists refer to groups, pieces and cells that are about to go. They are
    // emptied before the cells are deleted, so nothing on the board still refers to a freed cell
    // afterwards.
    _guideGroup = nullptr;
    _tutorialSelectedGroup = nullptr;
    _tutorialTappedPomu.reset();
    _fillGuidePomuList.clear();
    _fillGuideArrowList.clear();
    _selectActionList.clear();
    removeAllChildren();
    _gimmickChangeableCellList.clear();
    _outerGimmickChangeableCellList.clear();
    _targetedCellList.clear();
    _residualCellList.clear();
    _rainbowCellList.clear();
    // Only now are the cells freed, with no child left on the board that could reach them. The
    // index map and the reserved list hold plain pointers to the same cells and are emptied right
    // after.
    for (PomuCell* c : _cellList)
        delete c;
    _cellList.clear();
    _cellsByIndex.clear();
    _reservedCellList.clear();
    _mainGoalCell = nullptr;
    _bossCell = nullptr;
}

// Packs x into the upper 32 bits and y into the lower 32: (2, 3) becomes 0x0000000200000003. The
// cast through uint32_t keeps a negative y from spreading its sign bits over x, so an index such
// as (2, -1) simply matches no cell.
uint64_t PomuMatrix::indexKey(int x, int y)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

// --- start flags -----------------------------------------------------------------------------------------------

void PomuMatrix::setMainWndReady()
{
    _startFlags[START_FLAG_MAIN] = true;
    startIfAllReady();
}

// Called by initStageSet when the whole opening has played. The window reports through the other
// setter, and the two may come in either order: the later one starts the game.
void PomuMatrix::setMatrixReady()
{
    _startFlags[START_FLAG_MATRIX] = true;
    startIfAllReady();
}

// Sets the waiting status each time it finds both flags up, whatever the status was before. A
// ready call belongs to the opening only; repeated during a move, it would open the board to taps.
bool PomuMatrix::startIfAllReady()
{
    if (!isAllStartFlagReady())
        return false;
    _gameStatus = GAME_STATUS_WAIT;
    return true;
}

bool PomuMatrix::isAllStartFlagReady() const
{
    return std::none_of(_startFlags.begin(), _startFlags.end(), [](const auto& flag) { return !flag.second; });
}

// --- finders ---------------------------------------------------------------------------------------------------

void PomuMatrix::every(const std::function<void(PomuCell*)>& fn) const
{
    // Walks the live list, so the callback must not add or remove cells.
    for (PomuCell* c : _cellList)
        fn(c);
}

void PomuMatrix::every(const std::function<void(PomuBase*)>& fn) const
{
    for (PomuCell* c : _cellList)
        c->every(fn);
}

// Tells whether a piece still sits in one of the four slots of its cell. A piece that has left its
// slot but is still playing its exit counts as gone. The piece itself is read here, so the pointer
// must still be valid; only its cell may be stale.
bool PomuMatrix::isOnBoard(const PomuBase* piece) const
{
    if (piece == nullptr)
        return false;
    // The piece's cell is looked up among the board's before it is read: a rebuilt board frees the old cells.
    const PomuCell* cell = piece->getPomuCell();
    if (cell == nullptr || std::find(_cellList.begin(), _cellList.end(), cell) == _cellList.end())
        return false;
    return piece == cell->getPomu() || piece == cell->getInnerGimmickRaw() ||
           piece == cell->getOuterGimmick() || piece == cell->getBoss();
}

// An index off the board gives null and no error. The link, wall and cover code uses this as its
// test for the edge.
PomuCell* PomuMatrix::findMatrix(int x, int y) const
{
    auto it = _cellsByIndex.find(indexKey(x, y));
    return it == _cellsByIndex.end() ? nullptr : it->second;
}

// Returns the first match in board order, so for a gimmick that stands in several cells it finds
// the one with the lowest y and then the lowest x.
PomuCell* PomuMatrix::findMatrix(const CellPredicate& pred) const
{
    for (PomuCell* c : _cellList)
        if (pred(c))
            return c;
    return nullptr;
}

std::vector<PomuCell*> PomuMatrix::findMatrixList(const CellPredicate& pred) const
{
    std::vector<PomuCell*> out;
    for (PomuCell* c : _cellList)
        if (pred(c))
            out.push_back(c);
    return out;
}

// The test for a piece comes before the predicate, so a predicate given here may use the cell's
// piece without a null check.
std::vector<PomuBase*> PomuMatrix::findMatrixPomuList(const CellPredicate& pred) const
{
    std::vector<PomuBase*> out;
    for (PomuCell* c : _cellList)
        if (c->getPomu() != nullptr && pred(c))
            out.push_back(c->getPomu());
    return out;
}

// Collects the matches first and then draws once, so each match is equally likely. When nothing
// matches, null is returned and no random number is used up.
PomuCell* PomuMatrix::findMatrixRandom(const CellPredicate& pred) const
{
    const std::vector<PomuCell*> found = findMatrixList(pred);
    if (found.empty())
        return nullptr;
    return found[randomIndex(found.size())];
}

// --- adders ----------------------------------------------------------------------------------------------------

Pomu* PomuMatrix::addPomu(PomuCell* cell) { return addPomu(cell, 1, stageInfo()->getRandomLottedPomuId()); }

// Has the cell make the piece and ties its touch callbacks to this board. The release is passed on
// without force, so outside the waiting state it only cancels highlights that have not started
// yet.
Pomu* PomuMatrix::addPomu(PomuCell* cell, GimmickId gimmickId, int pomuId)
{
    if (cell == nullptr)
        return nullptr;
    return cell->addPomu([this](PomuBase* p) { pomuOnTapped(p); }, [this](PomuBase* p) { pomuOnSelected(p); },
                         [this](PomuBase* p) { pomuOnUnSelected(p, false); }, gimmickId, pomuId);
}

void PomuMatrix::popUpPomu(PomuCell* cell, GimmickId gimmickId, int pomuId, const Continuation& fn)
{
    if (cell == nullptr) {
        if (fn)
            fn();
        return;
    }
    shootOut(cell->getPomu(), 0.3f);
    shootOut(cell->getInnerGimmick(), 0.3f);
    Pomu* p = addPomu(cell, gimmickId, pomuId);
    if (p == nullptr) {
        if (fn)
            fn();
        return;
    }
    p->popUp(fn);
}

namespace {

// What popUp and add make of a gimmick id: nothing, a piece, or a gimmick.
enum class Made { NOTHING, PIECE, GIMMICK };

// Sorts an id into nothing, piece or gimmick. The id is taken by reference because 10004 is not a
// piece of its own: a coin toss turns it into 10002 or 10003, and the caller has to go on with the
// result. An id not listed here counts as a gimmick.
Made madeOf(GimmickId& id)
{
    if (id == 0 || id == 11 || id == 21 || id == 99999 || PomuBase::isCombinedSuperPomuId(id))
        return Made::NOTHING;
    if (id == 10004) {
        id = CommonUtil::RandomBool() ? 10002 : 10003;
        return Made::PIECE;
    }
    if (id == 1 || id == 10001 || id == 10002 || id == 10003 || id == 20000)
        return Made::PIECE;
    return Made::GIMMICK;
}

} // namespace

// Makes whatever the id stands for, with the pop-up, and clears the place first. It works on a
// copy of the id, so the caller's value stays 10004 even when the toss has picked a line. Ids 0,
// 11, 21 and 99999 make nothing here; placeRow treats them itself.
PomuBase* PomuMatrix::popUp(PomuCell* cell, GimmickId gimmickId, int pomuId, int value, const Continuation& fn)
{
    GimmickId id = gimmickId;
    const Made made = cell == nullptr ? Made::NOTHING : madeOf(id);
    if (made == Made::PIECE) {
        popUpPomu(cell, id, pomuId, fn);
        return cell->getPomu();
    }
    if (made == Made::GIMMICK) {
        PomuGimmick* g = popUpGimmick(cell, id, pomuId, value, fn);
        if (g != nullptr)
            return g;
        return nullptr;
    }
    // Nothing to make: the continuation runs at once, so a caller's chain goes on.
    if (fn)
        fn();
    return nullptr;
}

// The plain counterpart of popUp: no animation and no clearing of the cell. The refill uses it,
// where the destination has just been found free and the caller plays the entry animation itself.
PomuBase* PomuMatrix::add(PomuCell* cell, GimmickId gimmickId, int pomuId, int value)
{
    GimmickId id = gimmickId;
    const Made made = cell == nullptr ? Made::NOTHING : madeOf(id);
    if (made == Made::PIECE)
        return addPomu(cell, id, pomuId);
    if (made == Made::GIMMICK)
        return addGimmick(cell, id, pomuId, value);
    return nullptr;
}

// Makes the gimmick, works out its cells, sends away what it displaces and only then adds it. The
// continuation goes to the first object alone, so a bar of several segments still runs it once.
// When nothing can be made it runs at once and null is returned.
PomuGimmick* PomuMatrix::popUpGimmick(PomuCell* cell, GimmickId gimmickId, int pomuId, int value,
                                      const Continuation& fn)
{
    PomuGimmick* g = cell != nullptr ? PomuGimmick::createWithVariables(gimmickId, pomuId, value) : nullptr;
    if (g == nullptr) {
        if (fn)
            fn();
        return nullptr;
    }
    // A bar covers its row of cells from the origin, one segment object per cell.
    auto* cracker = dynamic_cast<PomuGimmickKaminariOkoshi*>(g);
    auto* eclair = dynamic_cast<PomuGimmickCreamEclair*>(g);
    // A bar needs one object per cell, unlike the other large gimmicks, where a single object
    // covers them all. An object of the cracker class whose id is not a cracker id is handled as
    // an ordinary gimmick.
    const bool bar = (cracker != nullptr && GimmickInfo::isKaminariOkoshiGimmick(gimmickId)) || eclair != nullptr;
    std::vector<PomuCell*> cells;
    // The first cell has to be set before the list is asked for: the bar has not been added to any
    // cell yet and could not know where it starts.
    if (cracker != nullptr && bar) {
        cracker->setFirstCell(cell);
        cells = cracker->getKaminariOkoshiCellList();
    } else if (eclair != nullptr) {
        eclair->setFirstCell(cell);
        cells = eclair->getCreamEclairCellList();
    } else {
        cells = g->getPomuCellList(cell);
    }
    const bool multi = g->isLargeGimmick() || g->is3SquaresGimmick() || g->is2SquaresGimmick();
    const bool destination = g->isSweetTea() || g->isHotCakePlate() || g->isDorayakiPortraitMaker();
    for (PomuCell* c : cells) {
        if (c == nullptr)
            continue;
        PomuGimmick* outer = c->getOuterGimmick();
        const GimmickId o = outer != nullptr ? outer->getGimmickId() : 0;
        // Covers with these ids belong to the cell's routing rather than to its contents. A
        // gimmick of several cells is laid over them and leaves them in place.
        const bool warp = (o >= 111 && o <= 112) || (o >= 121 && o <= 122) || (o >= 131 && o <= 132)
            || (o >= 141 && o <= 142) || o == 161 || o == 4901;
        // Which layers give way depends on the newcomer. One of several cells takes the inside and
        // any cover that is not a warp, a destination takes both layers, a cover takes only the
        // old cover, and an inner gimmick takes only the inside. So an inner gimmick popped into a
        // cell under cover 501 leaves the cover standing.
        const bool takeOuter = multi ? !warp : destination || g->isOuter();
        const bool takeInside = multi || destination || !g->isOuter();
        if (outer != nullptr && takeOuter) {
            c->setOuterGimmick(nullptr);
            shootOut(outer, 0.3f);
        }
        if (takeInside) {
            shootOut(c->getPomu(), 0.3f);
            shootOut(c->getInnerGimmick(), 0.3f);
        }
    }
    // Added after the loop, when the displaced objects have given up their slots. Added earlier,
    // the new gimmick would itself be found in the cell and sent away.
    addGimmick(cell, g);
    if (!bar) {
        g->popUp(fn);
        return g;
    }
    g->popUp(fn, BAR_POP_UP_WAIT);
    // The object made above is the segment of cell 0, so the loop starts at 1. The value tells the
    // segments apart: in a bar of four cells, cells 1 and 2 get value 1 and the last one gets 2.
    for (size_t i = 1; i < cells.size(); ++i) {
        if (cells[i] == nullptr)
            continue;
        PomuGimmick* part = PomuGimmick::createWithVariables(gimmickId, pomuId, i + 1 == cells.size() ? 2 : 1);
        if (auto* c = dynamic_cast<PomuGimmickKaminariOkoshi*>(part))
            c->setFirstCell(cell);
        else if (auto* e = dynamic_cast<PomuGimmickCreamEclair*>(part))
            e->setFirstCell(cell);
        if (addGimmick(cells[i], part) != nullptr)
            part->popUp(nullptr, BAR_POP_UP_WAIT);
    }
    return g;
}

// The other addGimmick overloads end here, so a gimmick made through any of them has its tap
// callback and its place in the tallies. A null cell or gimmick is passed over and gives null,
// which callers take as nothing made.
PomuGimmick* PomuMatrix::addGimmick(PomuCell* cell, PomuGimmick* gimmick)
{
    if (cell == nullptr || gimmick == nullptr)
        return nullptr;
    gimmick->setOnTapped([this](PomuBase* p) { pomuOnTapped(p); });
    cell->addGimmick(gimmick);
    const GimmickId id = gimmick->getGimmickId();
    // Kinds that spread are tallied as they are added, and spreadKind later compares the tally
    // with the board. For id 5270 the first one counts as two, so 0 becomes 2 and then 3: the next
    // refresh finds one fewer than the tally and does not spread yet.
    if (id == 801)
        ++_cottonCandy.count;
    else if (id == 5001)
        ++_fluffyDount.count;
    else if (gimmick->isColorfulCottonCandy())
        ++_colorfulCottonCandy.count;
    else if (gimmick->isDango())
        ++_dango.count;
    else if (gimmick->isMitarashiDango())
        ++_mitarashiDango.count;
    else if (id == 5270)
        _extendNeriame.count = (_extendNeriame.count == 0 ? 1 : _extendNeriame.count) + 1;
    return gimmick;
}

PomuGimmick* PomuMatrix::addGimmick(PomuCell* cell, GimmickId gimmickId)
{
    return cell == nullptr ? nullptr : addGimmick(cell, PomuGimmick::createWithGimmickId(gimmickId));
}

PomuGimmick* PomuMatrix::addGimmick(PomuCell* cell, GimmickId gimmickId, int pomuId)
{
    return addGimmick(cell, gimmickId, pomuId, 0);
}

PomuGimmick* PomuMatrix::addGimmick(PomuCell* cell, GimmickId gimmickId, int pomuId, int value)
{
    return cell == nullptr ? nullptr : addGimmick(cell, PomuGimmick::createWithVariables(gimmickId, pomuId, value));
}

// Swaps the contents in one step, where popUpPomu lets the old ones fly out. The cover stays, and
// the continuation runs at once even when there was no cell.
void PomuMatrix::changePomu(PomuCell* cell, GimmickId gimmickId, int pomuId, const Continuation& fn)
{
    if (cell != nullptr) {
        // Both leave at once, with no animation: the new piece takes their place in this step.
        dieOut(cell->getPomu());
        dieOut(cell->getInnerGimmick());
        addPomu(cell, gimmickId, pomuId);
    }
    if (fn)
        fn();
}

void PomuMatrix::addDrum(PomuCell* cell, GimmickId gimmickId, const Continuation& fn)
{
    changePomu(cell, gimmickId, 0, fn);
}

// The writable tally of a kind. Every kind not named falls to the colourful one, which is meant
// for 5301, so only the six kinds the refresh works with may be passed in.
PomuMatrix::SpreadTally& PomuMatrix::tally(GimmickId kind)
{
    switch (kind) {
    case 801: return _cottonCandy;
    case 5001: return _fluffyDount;
    case 5270: return _extendNeriame;
    case 4806: return _dango;
    case 5345: return _mitarashiDango;
    default: return _colorfulCottonCandy;
    }
}

// Several ids share one tally and are mapped to the id it is kept under: 5303 is read as 5301,
// 4808 as 4806 and 5346 as 5345. An id without a tally gives 0.
int PomuMatrix::getDisabledCountGimmick(GimmickId gimmickId) const
{
    GimmickId kind = gimmickId;
    if (kind >= 5301 && kind <= 5304)
        kind = 5301;
    else if (kind >= 4806 && kind <= 4808)
        kind = 4806;
    else if (kind == 5346)
        kind = 5345;
    return getSpreadTally(kind).second;
}

// Reads the live and the disabled count of a kind. Unlike tally, an unknown kind gives two zeros
// here and does not fall through to the colourful one.
std::pair<int, int> PomuMatrix::getSpreadTally(GimmickId kind) const
{
    const SpreadTally* t = nullptr;
    switch (kind) {
    case 801: t = &_cottonCandy; break;
    case 5301: t = &_colorfulCottonCandy; break;
    case 4806: t = &_dango; break;
    case 5345: t = &_mitarashiDango; break;
    case 5001: t = &_fluffyDount; break;
    case 5270: t = &_extendNeriame; break;
    default: return {0, 0};
    }
    return {t->count, t->disabled};
}

// Moves one gimmick from the live count to the disabled count and returns the new disabled count,
// or 0 for a kind without a tally. With 4 on the board and one disabled the tally is 3 and 1;
// spreadKind then computes 4 - 1 = 3, sees no loss and lets the kind spread.
int PomuMatrix::disableCountGimmick(const PomuGimmick* gimmick)
{
    if (gimmick == nullptr)
        return 0;
    const GimmickId id = gimmick->getGimmickId();
    SpreadTally* t = nullptr;
    if (id == 801)
        t = &_cottonCandy;
    else if (id == 5001)
        t = &_fluffyDount;
    else if (id == 5270)
        t = &_extendNeriame;
    else if (gimmick->isColorfulCottonCandy())
        t = &_colorfulCottonCandy;
    else if (gimmick->isDango())
        t = &_dango;
    else if (gimmick->isMitarashiDango())
        t = &_mitarashiDango;
    if (t == nullptr)
        return 0;
    --t->count;
    return ++t->disabled;
}

// --- the parent chain ------------------------------------------------------------------------------------------

MainWnd* PomuMatrix::getMainWnd() const
{
    // The window's screen hangs in a part of the window's own player, so the window is a few levels up.
    engine::Node* n = getParent();
    // Gives up after six levels and returns null when the board hangs in no such window. The
    // callers then leave out the window's effect but still run what comes after it, so a move does
    // not depend on the window.
    for (int i = 0; i < 6 && n != nullptr; ++i, n = n->getParent())
        if (auto* wnd = dynamic_cast<MainWnd*>(n))
            return wnd;
    return nullptr;
}

PuzzleHeaderUI* PomuMatrix::getHeaderUI() const
{
    MainWnd* wnd = getMainWnd();
    return wnd != nullptr ? wnd->getHeaderUI() : nullptr;
}

engine::Node* PomuMatrix::getEffectLayer() const
{
    MainWnd* wnd = getMainWnd();
    return wnd != nullptr ? wnd->getEffectLayer() : nullptr;
}

// --- boss and goal ---------------------------------------------------------------------------------------------

PomuBoss* PomuMatrix::getBoss() const { return _bossCell != nullptr ? _bossCell->getBoss() : nullptr; }

bool PomuMatrix::existBoss() const { return getBoss() != nullptr; }

// The place is the sum of the node's position and the offset of its player, because the picture
// may sit away from the node. The 60 lifts the text above it. Without a boss or a player only that
// lift remains.
engine::Vec2 PomuMatrix::getBossPos() const
{
    const PomuBoss* boss = getBoss();
    if (boss == nullptr || boss->getMainPlayer() == nullptr)
        return engine::Vec2(0, 60);
    return boss->getPosition() + boss->getMainPlayer()->getPosition() + engine::Vec2(0, 60);
}

engine::Node* PomuMatrix::getGoalSprite() const
{
    return _mainGoalCell != nullptr ? _mainGoalCell->getGoalSprite() : nullptr;
}

// Chooses where the score texts start: the boss if there is one, else the piece, else the origin,
// since the position starts at zero.
void PomuMatrix::initPuzzleScoreAnimeManager(const PomuBase* piece)
{
    engine::Vec2 at;
    if (existBoss())
        at = getBossPos();
    else if (piece != nullptr && piece->getMainPlayer() != nullptr)
        at = piece->getPosition() + piece->getMainPlayer()->getPosition();
    PuzzleScoreAnimeManager::getInstance()->startScoreAnime(at);
}

// --- stage rows ------------------------------------------------------------------------------------------------

void PomuMatrix::keepLongest(PomuBase* made, PomuBase*& longest) const
{
    // Objects that belong to the stage's fixed set-up are passed over, because the one kept here
    // is popped up again by stageSet to carry the continuation.
    if (made == nullptr || GimmickInfo::isStageInitGimmick(made->getGimmickId()))
        return;
    // An object without a player counts as 0 frames, and on a tie the earlier one stays. The
    // longest animation is wanted because the layout may only go on when the other pop-ups have
    // ended too.
    auto frames = [](const PomuBase* p) { return p->getMainPlayer() != nullptr ? p->getMainPlayer()->getMaxFrame() : 0; };
    if (longest == nullptr || frames(made) > frames(longest))
        longest = made;
}

// Places one stage row and returns what was made. Null means that nothing was made now: an empty
// cell, a row put off for later, or a mission without a next piece. The cell and the row must not
// be null.
PomuBase* PomuMatrix::placeRow(const StageSetMast* row, PomuCell* cell, std::vector<const StageSetMast*>& deferred)
{
    const GimmickId id = row->gimmickId;
    // Id 0 makes nothing but marks the cell, so that isFreeCell keeps the random filling away from
    // it.
    if (id == 0) {
        cell->setInitialEmptyCell(true);
        return nullptr;
    }
    if (isPomulingId(id)) {
        // The kind of such a piece is not in the row but in the next open mission entry for its
        // id. When no entry is left, the row places nothing.
        const GameRuleMissionData* mission = play()->getNextPomulingPomuTypeMissionData(id);
        if (mission == nullptr)
            return nullptr;
        popUpPomu(cell, id, mission->pomuId, nullptr);
        EventManager::dispatchAppearPomulingPomuEvent(mission->pomuId, row->initialLeftIndex, row->initialRightIndex);
        return cell->getPomu();
    }
    // A row of this range whose cell already holds an inner gimmick is put off. stageSet places it
    // on a normal cell nearby once the other rows are down, so it does not push the gimmick out.
    if (id >= 900 && id <= 909) {
        if (cell->getInnerGimmick() != nullptr) {
            deferred.push_back(row);
            return nullptr;
        }
        return popUp(cell, id, stageInfo()->getLottedPomuId(row->pomuIndex), row->value, nullptr);
    }
    // The boss's cell is remembered here, and getBoss and the boss's walk start from it. The boss
    // does not go through popUp, which makes nothing of id 99999.
    if (id == 99999) {
        _bossCell = cell;
        return cell->addBoss(row->bossId);
    }
    int pomuId = 0;
    // Three ways to the kind: ids 3201 to 3204 use the row's index as it stands, ids 5330 to 5339
    // with 11 or 21 as their value take the kind of the next mission piece, and the rest translate
    // the index through the kinds drawn for this stage.
    if (id >= 3201 && id <= 3204) {
        pomuId = row->pomuIndex;
    } else if (id >= 5330 && id <= 5339 && isPomulingId(row->value)) {
        const GameRuleMissionData* mission = play()->getNextPomulingPomuTypeMissionData(row->value);
        if (mission == nullptr)
            return nullptr;
        pomuId = mission->pomuId;
    } else {
        pomuId = stageInfo()->getLottedPomuId(row->pomuIndex);
    }
    PomuBase* made = popUp(cell, id, pomuId, row->value, nullptr);
    if (made != nullptr)
        made->setUniqueStageInfo(row);
    return made;
}

// Lays a list of rows: first the rows themselves, then the sticks' links, the rows put off, and
// pieces under bare covers. The continuation runs after the boss's entry, after the longest
// pop-up, or at once when neither exists. Rows without a cell on the board are skipped.
void PomuMatrix::stageSet(const StageSetRows& rows, const Continuation& fn)
{
    if (rows.empty()) {
        if (fn)
            fn();
        return;
    }
    PomuBase* longest = nullptr;
    std::vector<const StageSetMast*> deferred;
    for (const StageSetMast* row : rows) {
        PomuCell* cell = row != nullptr ? findMatrix(row->initialLeftIndex, row->initialRightIndex) : nullptr;
        if (cell == nullptr)
            continue;
        PomuBase* made = placeRow(row, cell, deferred);
        if (made == nullptr)
            continue;
        // A single row of id 2901 switches the fill guide off; playFillGuide then returns before
        // doing anything.
        if (row->gimmickId == 2901)
            _fillGuideDisabled = true;
        if (row->gimmickId != 99999)
            keepLongest(made, longest);
    }
    // The sticks are linked only after all rows are down, so it does not matter in which order a
    // stick and the pieces around it were listed.
    for (PomuCell* c : getDangoStickGimmickList())
        if (auto* stick = dynamic_cast<PomuGimmickDango*>(c->getInnerGimmick()))
            stick->setManagerAllCell(c);
    for (PomuCell* c : getMitarashiDangoStickGimmickList())
        if (auto* stick = dynamic_cast<PomuGimmickMitarashiDango*>(c->getInnerGimmick()))
            stick->setManagerAllCell(c);
    // The lookup cannot fail here, because a row is only put off after its cell has been found. If
    // no normal cell lies around it, the row places nothing.
    for (const StageSetMast* row : deferred) {
        PomuCell* at = findMatrix(row->initialLeftIndex, row->initialRightIndex)->getRandomNormalCellFromAround();
        if (at == nullptr)
            continue;
        keepLongest(popUp(at, row->gimmickId, stageInfo()->getLottedPomuId(row->pomuIndex), row->value, nullptr),
                    longest);
    }
    // A cover of ids 501 to 504 or 5001 hides a place for a piece. When the rows put nothing under
    // it, a random ordinary piece goes in, so that the cover does not close over an empty cell.
    for (const StageSetMast* row : rows) {
        const GimmickId id = row != nullptr ? row->gimmickId : 0;
        if (!((id >= 501 && id <= 504) || id == 5001))
            continue;
        PomuCell* cell = findMatrix(row->initialLeftIndex, row->initialRightIndex);
        if (cell != nullptr && cell->getPomu() == nullptr && cell->getInnerGimmick() == nullptr
            && cell->getBoss() == nullptr)
            popUpPomu(cell, 1, stageInfo()->getRandomLottedPomuId(), nullptr);
    }
    // The slots already hold their final contents although the animations are still running, so
    // the groups can be worked out now.
    refreshGroup();
    // With a boss the continuation hangs on the boss alone: a pop-up in phase 1 and a landing in
    // later phases. The pieces' animations are not waited for.
    if (PomuBoss* boss = getBoss()) {
        if (play()->getMissionPhase() == 1)
            boss->popUp(fn);
        else
            boss->playLanding(fn);
        return;
    }
    if (longest != nullptr) {
        // placeRow already started this pop-up without a continuation. Playing it again on the
        // longest one attaches the continuation to the object that finishes last.
        longest->popUp(fn);
        playSoundLater(POP_SOUND_DELAY_FRAMES);
        return;
    }
    if (fn)
        fn();
}

void PomuMatrix::playSoundLater(int frames)
{
    CommonUtil::DelayFrame(this, [] { AudioManager::getInstance()->playSE(SE_POP); }, frames);
}

// --- walls and warps -------------------------------------------------------------------------------------------

PomuGimmickWallBase* PomuMatrix::addWall(const StageSetWallMast* row)
{
    if (row == nullptr)
        return nullptr;
    const int x1 = row->initialLeftIndex1, y1 = row->initialRightIndex1;
    const int x2 = row->initialLeftIndex2, y2 = row->initialRightIndex2;
    const int dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
    // A wall stands between two cells that differ by one in exactly one index. (2, 3) and (2, 4)
    // give 0 + 1 = 1 and are accepted; (2, 2) and (3, 3) give 2 and are refused, although these
    // cells are linked as front and back.
    if (dx + dy != 1)
        return nullptr;
    PomuCell* a = findMatrix(x1, y1);
    PomuCell* b = findMatrix(x2, y2);
    // One of the two cells may be missing: then the wall stands on the edge of the board. With
    // neither there is nothing to hold it.
    if (a == nullptr && b == nullptr)
        return nullptr;
    auto* wall = dynamic_cast<PomuGimmickWallBase*>(PomuGimmick::createWithGimmickForImageOnly(row->gimmickId));
    if (wall == nullptr)
        return nullptr;
    wall->setWallType(row->setType);
    // Both cells get the same wall object, each with the index of the cell on the other side. Code
    // that walks the walls cell by cell therefore meets it twice, which is why changeWalls sorts
    // out duplicates.
    if (a != nullptr)
        a->addWall(wall, x2, y2);
    if (b != nullptr)
        b->addWall(wall, x1, y1);
    // The position can only be worked out once a cell holds the wall, so this comes after both
    // additions.
    wall->resetPosition();
    return wall;
}

void PomuMatrix::stageSetWall(const std::vector<const StageSetWallMast*>& rows)
{
    for (const StageSetWallMast* row : rows)
        if (PomuGimmickWallBase* wall = addWall(row))
            wall->playDefaultWallAnime();
    // Two back walls meeting under a cell without a front wall below leave a gap the picture fills.
    for (PomuCell* c : _cellList) {
        // Both back walls must be present for the gap to show; a cell with only one of them needs
        // no filler.
        PomuGimmickWallBase* rightBack = c->getWall(PomuCell::RIGHT_BACK);
        if (rightBack == nullptr || c->getWall(PomuCell::LEFT_BACK) == nullptr)
            continue;
        PomuCell* back = c->getBack();
        if (back != nullptr && (back->hasWall(PomuCell::RIGHT_FRONT, false) || back->hasWall(PomuCell::LEFT_FRONT, false)))
            continue;
        // The filler is a wall object of its own with the id and type of the right back wall, so
        // it looks the same and is matched by the same wall id.
        auto* copy =
            dynamic_cast<PomuGimmickWallBase*>(PomuGimmick::createWithGimmickForImageOnly(rightBack->getGimmickId()));
        if (copy == nullptr)
            continue;
        copy->setWallType(rightBack->getWallType());
        c->addWall(copy, PomuCell::BACK);
        copy->resetPosition();
        copy->playDefaultWallAnime();
    }
}

// Links the two halves of each warp pair to one another. The search takes the first cell with each
// id, so one pair per id couple is linked; when a half is missing, the other stays without a
// partner and the couple is skipped.
void PomuMatrix::setSodaGimmickPair()
{
    static const GimmickId PAIRS[][2] = {{112, 111}, {122, 121}, {132, 131}, {142, 141}};
    for (const auto& pair : PAIRS) {
        PomuCell* first = findMatrix([&](PomuCell* c) {
            return c->getOuterGimmick() != nullptr && c->getOuterGimmick()->getGimmickId() == pair[0];
        });
        PomuCell* second = findMatrix([&](PomuCell* c) {
            return c->getOuterGimmick() != nullptr && c->getOuterGimmick()->getGimmickId() == pair[1];
        });
        if (first == nullptr || second == nullptr)
            continue;
        first->setWarpPairCell(second);
        second->setWarpPairCell(first);
    }
}

void PomuMatrix::setAddGimmick()
{
    // The rows say what a refill may add, and they belong to one phase. playNextPhase therefore
    // calls this again after raising the phase number.
    _addGimmickRows = GameManager::getInstance()->getStageAddGimmickMast(play()->getLastStageId(),
                                                                         play()->getMissionPhase());
}

// --- the starting set-up ---------------------------------------------------------------------------------------

std::vector<PomuCell*> PomuMatrix::coveredCells(const StageSetMast* row) const
{
    // Cells off the board are left out, so a shape that reaches over the edge yields fewer cells,
    // never a null.
    std::vector<PomuCell*> out;
    const int x = row->initialLeftIndex, y = row->initialRightIndex;
    auto put = [&](int cx, int cy) {
        if (PomuCell* c = findMatrix(cx, cy))
            out.push_back(c);
    };
    const GimmickId id = row->gimmickId;
    int width = 0, height = 0;
    if (GimmickInfo::isCreamEclairGimmick(id, width, height) || GimmickInfo::isKaminariOkoshiGimmick(id, width, height)) {
        // Bars bring their own size, and a size of 0 is raised to 1, so the origin is always
        // covered. A bar 3 wide and 1 high at (2, 4) covers (2, 4), (3, 4) and (4, 4).
        for (int k = 0; k < std::max(width, 1); ++k)
            for (int l = 0; l < std::max(height, 1); ++l)
                put(x + k, y + l);
    } else if (GimmickInfo::isLargeGimmick(id)) {
        // The smaller shapes are parts of this one. At (3, 3) the large gimmick covers (3, 3), (4,
        // 3), (3, 4) and (4, 4); the three-cell shape leaves out (4, 4), and the two-cell shape is
        // (3, 3) and (3, 4).
        put(x, y);
        put(x + 1, y);
        put(x, y + 1);
        put(x + 1, y + 1);
    } else if (GimmickInfo::is3SquaresGimmick(id)) {
        put(x, y);
        put(x + 1, y);
        put(x, y + 1);
    } else if (GimmickInfo::is2SquaresGimmick(id)) {
        put(x, y);
        put(x, y + 1);
    } else {
        put(x, y);
    }
    return out;
}

// Asks both what stands in the cell now and what the rows will put there later. The strict form
// keeps items and the opening pair away from coming gimmicks. The loose form, for the ordinary
// filling, avoids only rows of ids 11 and 21, because other rows push a filled-in piece out when
// they are laid.
bool PomuMatrix::isFreeCell(PomuCell* cell, const StageSetRows& rows, bool onlyPomuling) const
{
    if (cell->getPomu() != nullptr || cell->getInnerGimmick() != nullptr || cell->getBoss() != nullptr)
        return false;
    if (cell->getInitialEmptyCell() || cell->isGoalTypeCell())
        return false;
    if (std::find(_reservedCellList.begin(), _reservedCellList.end(), cell) != _reservedCellList.end())
        return false;
    for (const StageSetMast* row : rows) {
        if (row == nullptr)
            continue;
        const GimmickId id = row->gimmickId;
        // In the strict form a row does not reserve its cells if it only places an ordinary or a
        // special piece, or a cover that leaves the piece beneath it free to use.
        const bool excludes = onlyPomuling
            ? isPomulingId(id)
            : id != 0 && id != 1 && !PomuBase::isSuperPomuId(id)
                && (!GimmickInfo::isOuterGimmick(id) || GimmickInfo::isBlocking(id));
        if (!excludes)
            continue;
        const std::vector<PomuCell*> covered = coveredCells(row);
        if (std::find(covered.begin(), covered.end(), cell) != covered.end())
            return false;
    }
    return true;
}

// The opening in order: layout, the items chosen before the game, the campaign rewards, and only
// then the ready flag. Items and rewards both draw on the cells the layout has reserved, so they
// cannot come before it.
void PomuMatrix::initStageSet(const Continuation& fn)
{
    const int stageId = play()->getLastStageId();
    GameManager* gm = GameManager::getInstance();
    initStageSet(gm->getStageSetMast(stageId, 1), gm->getStagePomuMast(stageId, 1), gm->getStageSetMastForStart(stageId),
                 true,
                 [this, fn] {
                     placeBeforeItems([this, fn] {
                         playClearCpEvent([this, fn] {
                             setMatrixReady();
                             if (fn)
                                 fn();
                         });
                     });
                 },
                 false);
}

// Builds the opening from three lists: all rows, to know which cells are spoken for; the pieces
// laid first; and the rows laid last over the random filling. The callers differ in whether items
// get cells and whether the running gimmick values are kept.
void PomuMatrix::initStageSet(const StageSetRows& allRows, const StageSetRows& pomuRows, const StageSetRows& startRows,
                              bool withItems, const Continuation& fn, bool keepGimmickInfo)
{
    // The rebuild after a failed shuffle happens in the middle of a game and must keep these
    // values, so only a fresh board resets them.
    if (!keepGimmickInfo)
        GimmickInfo::getInstance()->init();
    stageSet(pomuRows, nullptr);
    _clearCpRewardList = getClearCpEventRewardMast();

    // Gathered after the piece rows are down, so their cells are no longer free. takeRandom
    // removes what it returns, so one cell is never given out twice.
    std::vector<PomuCell*> free;
    for (PomuCell* c : _cellList)
        if (isFreeCell(c, allRows, false))
            free.push_back(c);
    auto takeRandom = [&free]() -> PomuCell* {
        if (free.empty())
            return nullptr;
        const size_t i = randomIndex(free.size());
        PomuCell* c = free[i];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
        return c;
    };
    if (withItems) {
        // Reserved cells stay empty during the rest of the layout, because isFreeCell refuses
        // them. The return value is the number of cells actually found, which can be lower than
        // asked on a crowded board.
        auto reserve = [&](int n) {
            int reserved = 0;
            for (int i = 0; i < n; ++i)
                if (PomuCell* c = takeRandom()) {
                    _reservedCellList.push_back(c);
                    ++reserved;
                }
            return reserved;
        };
        if (play()->useLineCircle())
            reserve(2);
        if (play()->useRainbow())
            reserve(1);
        // If no cell was left for the balloon bonus, it is not lost: makeFillPomuList puts it at
        // the head of the next refill.
        if (EventInfo::getInstance()->getBalloonBonusCount() > 0)
            _balloonBonusSkipped = reserve(1) == 0;
        for (const EventRewardMast* r : _clearCpRewardList)
            if (r->commodityId == 302 || r->commodityId == 305 || r->commodityId == 306)
                reserve(1);
    }

    // The starting pair: two free neighbours of one kind, wherever two free neighbouring cells exist.
    while (!free.empty()) {
        // A random free cell is tried with the first free neighbour in the list. A cell without
        // one leaves the list and another is drawn, so the loop ends either with a pair or with an
        // empty list.
        const size_t i = randomIndex(free.size());
        PomuCell* x = free[i];
        auto y = std::find_if(free.begin(), free.end(), [x](PomuCell* c) { return c != x && x->isNeighboring(c); });
        if (y == free.end()) {
            free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Pomu* py = addPomu(*y);
        Pomu* px = addPomu(x);
        // The second piece takes over the kind of the first, so the opening board has at least
        // these two to match, whatever was drawn.
        if (px != nullptr && py != nullptr)
            px->setPomuId(py->getPomuId(), 1);
        if (py != nullptr)
            py->popUp(nullptr);
        if (px != nullptr)
            px->popUp(nullptr);
        break;
    }

    // The rest of the board is filled under the loose test. The pair's cells are no longer free,
    // since they hold pieces by now.
    std::vector<Pomu*> filled;
    for (PomuCell* c : _cellList)
        if (isFreeCell(c, allRows, true))
            if (Pomu* p = addPomu(c))
                filled.push_back(p);
    // The rows are copied into the continuation, because it runs after this method has returned.
    // popUp pushes out the ordinary pieces standing where these rows go.
    const Continuation start = [this, startRows, fn] { stageSet(startRows, fn); };
    if (filled.empty()) {
        start();
        return;
    }
    // Only the last piece carries the continuation, so the next stage of the layout starts once
    // and not once per piece.
    for (size_t i = 0; i < filled.size(); ++i)
        filled[i]->popUp(i + 1 == filled.size() ? start : Continuation());
    playSoundLater(POP_SOUND_DELAY_FRAMES);
}

// Hands out the reserved cells from the back. They were drawn at random, so it does not matter
// which item gets which. Null means that fewer cells were reserved than there are items, and the
// caller leaves that item out.
PomuCell* PomuMatrix::popReservedCell()
{
    if (_reservedCellList.empty())
        return nullptr;
    PomuCell* c = _reservedCellList.back();
    _reservedCellList.pop_back();
    return c;
}

// Collects the items first and places them afterwards, because the last one placed has to carry
// the continuation and it is only known at the end which that is.
void PomuMatrix::placeBeforeItems(const Continuation& fn)
{
    struct Item {
        PomuCell* cell;
        GimmickId id;
        int pomuId;
        bool gimmick;
    };
    std::vector<Item> items;
    if (play()->useLineCircle()) {
        if (PomuCell* c = popReservedCell())
            items.push_back({c, CommonUtil::RandomBool() ? 10002 : 10003, 0, false});
        if (PomuCell* c = popReservedCell())
            items.push_back({c, 10001, 0, false});
    }
    if (play()->useRainbow())
        if (PomuCell* c = popReservedCell())
            items.push_back({c, 20000, stageInfo()->getRandomLottedPomuId(), false});
    // The id of the gimmick is 900 plus the bonus count, so a count of 3 places id 903. When no
    // cell could be reserved, the bonus comes with a refill and must not be placed here as well.
    const int balloons = EventInfo::getInstance()->getBalloonBonusCount();
    if (balloons > 0 && !_balloonBonusSkipped)
        if (PomuCell* c = popReservedCell())
            items.push_back({c, 900 + balloons, 0, true});
    // No item was chosen or none got a cell: the opening goes on at once and the groups are
    // rebuilt afterwards.
    if (items.empty()) {
        if (fn)
            fn();
        refreshGroup();
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Continuation last = i + 1 == items.size() ? fn : Continuation();
        if (items[i].gimmick)
            popUpGimmick(items[i].cell, items[i].id, items[i].pomuId, 0, last);
        else
            popUpPomu(items[i].cell, items[i].id, items[i].pomuId, last);
    }
    playSoundLater(POP_SOUND_DELAY_FRAMES);
    refreshGroup();
}

// --- clear-campaign rewards ------------------------------------------------------------------------------------

int PomuMatrix::getClearCpEventRewardBoxId() const
{
    if (!play()->isNormalMap() || play()->getIsTrialStage())
        return 0;
    const EventData* event = EventInfo::getInstance()->getActiveEventSerialCountData(play()->getLastStageId());
    // The box number grows with the count of the event and stops at 5, so a count of 7 still gives
    // box 5. 0 means no box, which playClearCpEvent reads as nothing to show.
    return event != nullptr ? std::min(event->getPoint(), 5) : 0;
}

std::vector<const EventRewardMast*> PomuMatrix::getClearCpEventRewardMast() const
{
    // The same conditions as for the box number, so box and rewards appear together. Outside a
    // normal map, on a trial stage or at a count of 0 the list is empty.
    if (!play()->isNormalMap() || play()->getIsTrialStage())
        return {};
    const EventData* event = EventInfo::getInstance()->getActiveEventSerialCountData(play()->getLastStageId());
    if (event == nullptr || event->getPoint() <= 0)
        return {};
    return EventInfo::getInstance()->getClearCpEventRewardMast(event->getEventId(), event->getEventSubId(),
                                                              std::min(event->getPoint(), 5));
}

// Shows the reward box and then gives out its contents: extra moves as an event, special pieces on
// reserved cells. The continuation must run exactly once, whichever mix of the two the rewards
// contain.
void PomuMatrix::playClearCpEvent(const Continuation& fn)
{
    const int box = getClearCpEventRewardBoxId();
    // The commodities the step below knows how to give. Others in the list are skipped, and if
    // none of these is present, the box is not shown.
    auto counted = [](int commodity) {
        return commodity == 302 || commodity == 304 || commodity == 305 || commodity == 306
            || (commodity >= 315 && commodity <= 320);
    };
    const bool any = std::any_of(_clearCpRewardList.begin(), _clearCpRewardList.end(),
                                 [&](const EventRewardMast* r) { return counted(r->commodityId); });
    if (box == 0 || !any) {
        if (fn)
            fn();
        return;
    }
    // The rewards are copied, because the window plays its effect first and calls the lambda
    // later.
    const std::vector<const EventRewardMast*> rows = _clearCpRewardList;
    auto apply = [this, rows, counted, fn] {
        // Finds the last reward that counts. If it is a piece, its pop-up carries the
        // continuation, so the chain goes on after the final animation.
        size_t last = 0;
        for (size_t i = 0; i < rows.size(); ++i)
            if (counted(rows[i]->commodityId))
                last = i;
        int moves = 0;
        bool itemPlaced = false;
        bool fnCarried = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            const int commodity = rows[i]->commodityId;
            if (!counted(commodity))
                continue;
            const bool carries = i == last;
            if (commodity == 304 || commodity >= 315) {
                // 304 is worth 3 moves; from 315 on the number follows from the id: 315 - 311 = 4
                // up to 320 - 311 = 9. The moves are added up and sent as one event.
                moves += commodity == 304 ? 3 : commodity - 311;
                continue;
            }
            // 302 gives id 20000 with a random kind, 305 one of the two line pieces by coin toss,
            // and what remains, 306, gives 10001.
            const GimmickId id = commodity == 302 ? 20000 : commodity == 305 ? (CommonUtil::RandomBool() ? 10002 : 10003)
                                                                             : 10001;
            const int pomuId = commodity == 302 ? stageInfo()->getRandomLottedPomuId() : 0;
            PomuCell* cell = popReservedCell();
            if (cell == nullptr)
                continue;
            popUpPomu(cell, id, pomuId, carries ? fn : Continuation());
            fnCarried = fnCarried || carries;
            itemPlaced = true;
        }
        if (moves > 0) {
            EventManager::dispatchAddMovesEvent(moves, 3);
            // No piece has taken the continuation, so it runs 60 frames after the moves were
            // announced. The flag is set at once, which keeps the final check below from running
            // it a second time.
            if (!fnCarried) {
                fnCarried = true;
                CommonUtil::DelayFrame(this, [fn] { if (fn) fn(); }, 60);
            }
        }
        if (itemPlaced)
            playSoundLater(POP_SOUND_DELAY_FRAMES);
        refreshGroup();
        // A reward whose cell was never reserved places nothing; the set-up still goes on.
        if (!fnCarried && fn)
            fn();
    };
    if (MainWnd* wnd = getMainWnd())
        wnd->playClearCpEffect(box, apply);
    else
        apply();
}

// --- groups ----------------------------------------------------------------------------------------------------

bool PomuMatrix::refreshGroup()
{
    // The groups are rebuilt from nothing each time. A cell already found in a group is skipped,
    // so one group is listed once however many cells it has. The result says whether a move is
    // possible at all.
    _groupList.clear();
    for (PomuCell* c : _cellList) {
        Pomu* p = c->getPomu();
        if (p == nullptr || !p->isDeletable(nullptr) || getPomuGroup(c) != nullptr)
            continue;
        // A special piece makes a group even when it stands alone, because one tap sets it off. An
        // ordinary piece must first pass the cell's own grouping test.
        if (p->isSuperPomu()) {
            engine::RefPtr<PomuGroup> g = PomuGroup::create();
            g->scanGroupedSuperPomu(c);
            _groupList.push_back(g);
        } else if (c->isGrouped()) {
            engine::RefPtr<PomuGroup> g = PomuGroup::create();
            g->scanGroupedNormalPomu(c);
            _groupList.push_back(g);
        }
    }
    return !_groupList.empty();
}

// The form that ends a move: with at least one group the continuation runs at once, otherwise the
// board is shuffled and the continuation travels along with the shuffle.
void PomuMatrix::refreshGroup(const Continuation& fn)
{
    if (refreshGroup()) {
        if (fn)
            fn();
        return;
    }
    shufflePomu(fn);
}

// Groups do not overlap, as refreshGroup leaves out cells that already belong to one, so the first
// hit is the only one. Null means that the cell is part of no possible move.
PomuGroup* PomuMatrix::getPomuGroup(PomuCell* cell) const
{
    for (const engine::RefPtr<PomuGroup>& g : _groupList)
        if (g->contains(cell))
            return g.get();
    return nullptr;
}

bool PomuMatrix::hasDeletableNormalPomu(PomuCell* cell, int pomuId) const
{
    const Pomu* p = cell != nullptr ? cell->getPomu() : nullptr;
    return p != nullptr && p->isEqualNormalPomuId(pomuId) && p->isDeletable(nullptr);
}

// --- lists -----------------------------------------------------------------------------------------------------

namespace {

// Shared by the list getters: the flag picks the outer or the inner slot, and empty slots are
// skipped before the test, so a test never sees null. The result keeps the board's order.
std::vector<PomuCell*> cellsWhose(const std::vector<PomuCell*>& cells, const std::function<bool(const PomuBase*)>& test,
                                  bool outer)
{
    std::vector<PomuCell*> out;
    for (PomuCell* c : cells) {
        const PomuBase* g = outer ? c->getOuterGimmick() : c->getInnerGimmick();
        if (g != nullptr && test(g))
            out.push_back(c);
    }
    return out;
}

} // namespace

std::vector<PomuCell*> PomuMatrix::getDangoStickGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isDangoStick(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getMitarashiDangoStickGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isMitarashiDangoStick(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getInnerGimmickList(GimmickId id) const
{
    return cellsWhose(_cellList, [id](const PomuBase* g) { return g->getGimmickId() == id; }, false);
}

std::vector<PomuCell*> PomuMatrix::getOuterGimmickList(GimmickId id) const
{
    return cellsWhose(_cellList, [id](const PomuBase* g) { return g->getGimmickId() == id; }, true);
}

std::vector<PomuCell*> PomuMatrix::getDrumGimmickList() const
{
    return findMatrixList([](PomuCell* c) { return c->getPomu() != nullptr && c->getPomu()->isDrum(); });
}

std::vector<PomuCell*> PomuMatrix::getTurnSwitchGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isTurnSwitch(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getTaiyakiGimmickList() const { return getTaiyakiGimmickList(nullptr); }

// An empty filter accepts every cell, which is how the version without arguments gets the complete
// list.
std::vector<PomuCell*> PomuMatrix::getTaiyakiGimmickList(const CellPredicate& filter) const
{
    std::vector<PomuCell*> out;
    for (PomuCell* c : cellsWhose(_cellList, [](const PomuBase* g) { return g->isTaiyaki(); }, false))
        if (!filter || filter(c))
            out.push_back(c);
    return out;
}

std::vector<PomuCell*> PomuMatrix::getPropellerPomulingPomuList() const
{
    return findMatrixList([](PomuCell* c) { return c->getPomu() != nullptr && c->getPomu()->getGimmickId() == 21; });
}

std::vector<PomuCell*> PomuMatrix::getColorfulCottonCandyGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isColorfulCottonCandy(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getSoftCreamGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isSoftCream(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getArrowChocolateSpinGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isArrowChocolateSpin(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getCandyBoxGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isCandyBox(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getSweetsBoxGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isSweetsBox(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getRocketCandyGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isRocketCandy(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getChocolateChipCookieGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isChocolateChipCookie(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getSconeBigGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isSconeBig(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getKaminariOkoshiGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isKaminariOkoshi(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getSweetsBalloonGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isSweetsBalloon(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getMacaronMakerGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isMacaronMaker(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getMacaronPortraitMakerGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isMacaronPortraitMaker(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getDrumMakerGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isDrumMaker(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getIceMakerGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isIceMaker(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getChocolatePortraitMakerGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isChocolatePortraitMaker(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getCaramelMakerGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isCaramelMaker(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getSoftCreamMakerGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isSoftCreamMaker(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getJellyMakerGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isJellyMaker(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getJellyPortraitMakerGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isJellyPortraitMaker(); }, false);
}

std::vector<PomuCell*> PomuMatrix::getCoffeeJellyMakerGimmickList() const
{
    return cellsWhose(_cellList, [](const PomuBase* g) { return g->isCoffeeJellyMaker(); }, false);
}

// --- guides, flags and small steps -----------------------------------------------------------------------------

void PomuMatrix::stopIdleHint()
{
    // The group is asked to stop before the pointer is dropped, else its animation would run on
    // with nobody left to end it. Both clocks go back to zero, so a new hint needs the full idle
    // time again.
    if (_guideGroup != nullptr)
        _guideGroup->stopPomuGuide();
    _guideGroup = nullptr;
    _idleTime = 0;
    _guideStartTime = 0;
}

void PomuMatrix::clearGuide() { stopIdleHint(); }

// Plays a hint when the player does nothing. The first appears after more than 6 seconds of
// waiting and gives way to another random group after more than 2 seconds, so hints come at about
// 6, 8 and 10 seconds. Any state other than waiting, or a shown preview, resets the clock.
void PomuMatrix::update(float dt)
{
    if (_gameStatus != GAME_STATUS_WAIT || isDeletePending()) {
        stopIdleHint();
        return;
    }
    _idleTime += dt;
    if (_groupList.empty() || _idleTime <= 6.0f)
        return;
    // The draw happens every frame past the idle limit; only its use waits for the hint's turn.
    PomuGroup* drawn = _groupList[randomIndex(_groupList.size())].get();
    if (_guideGroup == nullptr) {
        drawn->playPomuGuide();
    } else {
        if (_idleTime - _guideStartTime <= 2.0f)
            return;
        _guideGroup->stopPomuGuide();
        drawn->playPomuGuide();
    }
    _guideGroup = drawn;
    // Kept on the idle clock, so the next check measures how long this hint has been shown.
    _guideStartTime = _idleTime;
}

void PomuMatrix::clearFillPomuList()
{
    _fillPomuList.clear();
    _fillPomuIndex = 0;
}

void PomuMatrix::releaseAllShaderProgramState()
{
    for (PomuCell* c : _cellList)
        if (c->getPomu() != nullptr)
            c->getPomu()->releaseAllShaderProgramState();
}

// Wipes the marks that scans leave on the cells. A preview uses the same scans as a real deletion,
// so without this step its marks would make the next scan skip cells.
void PomuMatrix::resetProtectFlag()
{
    for (PomuCell* c : _cellList) {
        c->setProtectFlag(false);
        c->resetTargetedCount();
    }
}

// The slot is freed at once and the object leaves later, which is what lets popUp fill the cell in
// the same step. The reference in the lambda keeps the object alive for the delay. Id 101 is never
// removed.
void PomuMatrix::shootOut(PomuBase* piece, float delay)
{
    if (piece == nullptr || piece->getGimmickId() == 101)
        return;
    piece->clearCell();
    engine::RefPtr<PomuBase> keep(piece);
    CommonUtil::Delay(
        this,
        [keep] {
            PomuBase* p = keep.get();
            p->shootOut([p] { p->removeFromParent(); });
        },
        delay);
}

// As shootOut, but the object is gone immediately. Its reference may end with the removal, so
// callers must not use the pointer afterwards unless they hold one.
void PomuMatrix::dieOut(PomuBase* piece)
{
    if (piece == nullptr || piece->getGimmickId() == 101)
        return;
    piece->clearCell();
    piece->removeFromParent();
}

void PomuMatrix::clearGimmickGulpColaInCount()
{
    // Inlets of id 4901 count what they swallow, and each tap starts them afresh.
    for (PomuCell* c : getOuterGimmickList(4901))
        if (auto* inlet = dynamic_cast<PomuGimmickGulpColaIn*>(c->getOuterGimmick()))
            inlet->clearGulp();
}

// Highlights and the fill guide are started by actions with a delay of 0.3 seconds. Stopping them
// here is what keeps a short tap from flashing a preview.
void PomuMatrix::clearGroupSelectActionList()
{
    for (engine::Action* a : _selectActionList)
        stopAction(a);
    _selectActionList.clear();
}

// Clears what belongs to a single move. With the shuffle flag down, each move may shuffle the
// board once before a dead end counts as lost. The target list gathers hits over a whole move, so
// it is emptied here and not between waves.
void PomuMatrix::initPerTurn()
{
    _shuffledInMove = false;
    GameManager::getInstance()->setNewSuperPomuCell(nullptr);
    _targetedCellList.clear();
    PuzzleScoreAnimeManager::getInstance()->clearScoreAnime();
}

void PomuMatrix::dispatchPlain(const char* name) const { EventManager::dispatch(name); }

// --- touches ---------------------------------------------------------------------------------------------------

bool PomuMatrix::isDeletePending() const { return _previewInfo.getPomuGroupCount() > 0; }

namespace {

// What a tap may set off: ordinary pieces and special ones. Other objects react to hits only.
bool isSuperOrOrdinary(const PomuBase* p) { return p->getGimmickId() == 1 || p->isSuperPomu(); }

// The step of the running tutorial, or null.
const TutorialMast* tutorialStep() { return TutorialManager::getInstance()->getCurrentTutorial(); }

} // namespace

// The touch has gone down: works out what the tap would delete and shows it after 0.3 seconds,
// without changing the board. Both the preview and the fill guide are taken back by
// pomuOnUnSelected.
void PomuMatrix::pomuOnSelected(PomuBase* piece)
{
    if (piece == nullptr || piece->getPomuCell() == nullptr)
        return;
    // Outside the waiting state, or on a piece of id 11 or 21, a preview is shown only if a
    // tutorial step allows it and names this cell. An earlier preview may still be stored then, so
    // it is cleared first.
    if (_gameStatus != GAME_STATUS_WAIT || isPomulingId(piece->getGimmickId())) {
        TutorialManager* tutorial = TutorialManager::getInstance();
        const TutorialMast* step = tutorialStep();
        if (step == nullptr || !tutorial->isMatrixPomuSelectable() || !checkRestrictTap(step->tutorialId, piece))
            return;
        _previewInfo.clear();
    }
    PomuCell* cell = piece->getPomuCell();
    PomuGroup* group = getPomuGroup(cell);
    if (group == nullptr)
        return;
    stopIdleHint();
    // The touched object may be something other than the piece in the cell. The piece is
    // preferred, because its id decides which area is scanned.
    PomuBase* tapped = cell->getPomu() != nullptr ? static_cast<PomuBase*>(cell->getPomu()) : piece;
    const GimmickId kind = scanGuidePomuGroup(tapped, group);
    PomuBoss* boss = nullptr;
    // The boss is handed to the highlight only if one of the previewed groups would hit it, so it
    // lights up together with the pieces that would harm it.
    if (PomuBoss* b = getBoss()) {
        _previewInfo.forEachGroup([&boss, b](PomuGroup* g) {
            if (g->checkHitBoss(b))
                boss = b;
        });
    }
    engine::RefPtr<PomuBase> keep(piece);
    // One delayed action per group. Group and piece are held by reference, since the preview may
    // be cleared before the delay has passed.
    _previewInfo.forEachGroup([this, boss, keep](PomuGroup* g, PomuCell* c) {
        engine::RefPtr<PomuGroup> shown(g);
        auto highlight = [this, boss, keep, shown, c] {
            // During a tutorial the preview takes itself back after 1 second and 20 frames. It has
            // to be forced, as the board is not in the waiting state then and a plain release
            // would be ignored.
            if (TutorialManager::getInstance()->isPlaying()) {
                _tutorialSelectedGroup = shown;
                dispatchPlain(EventName::EVENT_TUTORIAL_ON_SELECT_POMU);
                CommonUtil::Delay(
                    this,
                    [this, keep] {
                        pomuOnUnSelected(keep.get(), true);
                        dispatchPlain(EventName::EVENT_TUTORIAL_ON_SELECTED_POMU);
                    },
                    CommonUtil::FrameToSec(20) + 1.0f);
            }
            shown->select(c, boss);
            // Once a preview is visible, the touch counts as a long press: pomuOnTapped refuses to
            // fire while this flag is up.
            _groupSelected = true;
        };
        engine::RefPtr<engine::Action> a(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                                                  engine::CallFunc::create(highlight)));
        runAction(a.get());
        _selectActionList.push_back(a);
    });
    // For these three merged kinds no fill guide is shown: they first change pieces across the
    // board, and the preview scan only marks those pieces, not the final area.
    if (kind != 30005 && kind != 30007 && kind != 30008) {
        engine::RefPtr<engine::Action> a(engine::Sequence::create(
            engine::DelayTime::create(0.3f), engine::CallFunc::create([this] { playFillGuide(); })));
        runAction(a.get());
        _selectActionList.push_back(a);
    }
}

// Fills the preview with the groups a tap would delete and returns the kind it scanned for.
// Nothing on the board changes: the protect flags set on the way are taken back before it returns.
GimmickId PomuMatrix::scanGuidePomuGroup(PomuBase* piece, PomuGroup* group)
{
    _previewInfo.clear();
    GimmickId kind = piece->getGimmickId();
    PomuCell* cell = piece->getPomuCell();
    const bool multi = group->hasMultiSuperPomu();
    // Several special pieces in one group merge into a stronger kind, and that kind is scanned.
    // Protecting the cells keeps the scan from also setting off each of the pieces that will have
    // merged.
    if (multi) {
        kind = group->getGroupConvertGimmick();
        for (PomuCell* c : group->getCells())
            c->setProtectFlag(true);
    }
    // These merges change all pieces of one kind, so the scan starts at the member with id 20000,
    // which carries that kind. If there is none, it starts at the touched cell.
    if (kind == 30005 || kind == 30007 || kind == 30008) {
        PomuCell* centre = cell;
        for (PomuCell* c : group->getCells())
            if (c->getPomu() != nullptr && c->getPomu()->getGimmickId() == 20000) {
                centre = c;
                break;
            }
        engine::RefPtr<PomuGroup> rainbow = PomuGroup::create();
        rainbow->scanRainbow(centre, _cellList, false);
        _previewInfo.add(centre, rainbow.get(), 0);
    } else {
        scanPomuGroup(&_previewInfo, cell, kind, true);
    }
    // The merging cells were protected and so may be missing from the scan. They vanish too, so
    // they are added to the first group of the first wave by hand.
    if (multi) {
        std::vector<PomuGroupInfo>* wave0 = _previewInfo.getPomuGroupInfo(0);
        if (wave0 != nullptr && !wave0->empty())
            for (PomuCell* c : group->getCells())
                (*wave0)[0].group->add(c);
    }
    resetProtectFlag();
    return kind;
}

// The touch has ended. Pending highlights are always cancelled. The shown preview is cleared in
// the waiting state for ordinary objects, and in every other case only with force.
void PomuMatrix::pomuOnUnSelected(PomuBase* piece, bool force)
{
    clearGroupSelectActionList();
    const bool pomuling = piece != nullptr && isPomulingId(piece->getGimmickId());
    const bool waiting = _gameStatus == GAME_STATUS_WAIT;
    if (!((waiting && (!pomuling || force)) || (!waiting && force)))
        return;
    _previewInfo.forEachGroup([](PomuGroup* g) { g->unSelect(); });
    _previewInfo.clear();
    for (PomuBase* p : _fillGuidePomuList)
        p->stopFillGuide();
    _fillGuidePomuList.clear();
    for (AnimationPlayer* arrow : _fillGuideArrowList)
        arrow->removeFromParent();
    _fillGuideArrowList.clear();
    // The flag falls one frame late, because the tap of the same release may arrive after this
    // call. It must still see the flag, or a long press would set the group off.
    CommonUtil::DelayFrame(this, [this] { _groupSelected = false; }, 1);
}

// Decides by the game status what a touch means: start a move, hand the object to the item or
// skill in use, or check it against the tutorial step. In a state not listed, such as a running
// move, it does nothing.
void PomuMatrix::pomuOnTapped(PomuBase* piece)
{
    if (piece == nullptr || piece->getPomuCell() == nullptr)
        return;
    bool accepted = false;
    switch (_gameStatus) {
    case GAME_STATUS_WAIT:
        // Three conditions: the piece can be deleted, it is of a kind that reacts to taps, and no
        // preview is being shown.
        accepted = piece->isDeletable(nullptr) && isSuperOrOrdinary(piece) && !_groupSelected;
        break;
    case GAME_STATUS_ITEM:
        if (_itemTapCallback)
            _itemTapCallback(piece);
        return;
    case GAME_STATUS_SKILL:
        if (_skillTapCallback)
            _skillTapCallback(piece);
        return;
    case GAME_STATUS_TUTORIAL: {
        const TutorialMast* step = tutorialStep();
        if (step == nullptr)
            return;
        // Steps of types 1 and 2 accept the cells listed for the step and remember the piece; type
        // 3 accepts only that same piece again. So a tutorial can ask for one tap to select and a
        // second to fire.
        if (step->type == 1 || step->type == 2) {
            accepted = !piece->isCallbackPending() && checkRestrictTap(step->tutorialId, piece);
            if (accepted)
                _tutorialTappedPomu = piece;
        } else if (step->type == 3) {
            accepted = piece == _tutorialTappedPomu.get();
        }
        accepted = accepted && piece->isDeletable(nullptr) && isSuperOrOrdinary(piece);
        break;
    }
    default:
        return;
    }
    PomuCell* cell = piece->getPomuCell();
    // A piece without a group cannot be set off: for an ordinary piece this means that it has no
    // matching neighbour. The tap then costs nothing.
    PomuGroup* group = accepted ? getPomuGroup(cell) : nullptr;
    if (group == nullptr)
        return;
    // The group list is rebuilt during the move, which would otherwise free this group while it is
    // still in use.
    engine::RefPtr<PomuGroup> keepGroup(group);
    dispatchPlain(EventName::EVENT_MATRIX_TAP_BEGIN);
    initPerTurn();
    clearGimmickGulpColaInCount();
    GameData* data = play();
    // Read before the tap is registered, because the alarm sound below depends on the count before
    // this move.
    const int limitBefore = data->getTapLimit(), usedBefore = data->getUseTapCount();
    stopIdleHint();
    // Set before anything is deleted: from here on further taps fall into the default branch until
    // the move chain sets the waiting state again.
    _gameStatus = GAME_STATUS_MOVE;
    clearGroupSelectActionList();
    PuzzleHeaderUI* header = getHeaderUI();
    // Taps in a tutorial are not charged to the player's limit. The goal counter starts again with
    // each counted move, as it drives the growing bonus for several goals in one move.
    if (!TutorialManager::getInstance()->isPlaying()) {
        data->registTap();
        _goalPomulingCount = 0;
        if (header != nullptr)
            header->setTapCount(data->getResidualTapCount());
    }
    stageInfo()->constructAddPomuIdsAtTap(0);
    MainWnd* wnd = getMainWnd();
    if (data->getResidualTapCount() > 5) {
        if (wnd != nullptr)
            wnd->clearLightEffect();
    } else {
        if (header != nullptr)
            header->playMoveAlarm();
        if (wnd != nullptr)
            wnd->playLightAlarm();
        // The alarm sound plays only on the step into the last five moves. With a limit of 20 and
        // 14 used there were 6 left before and 5 now, so it plays; on the next tap 5 were left
        // before, so only the visual alarm goes on.
        if (limitBefore - usedBefore > 5)
            AudioManager::getInstance()->playSE(23);
    }
    if (data->isBossMode()) {
        if (PomuBoss* boss = getBoss()) {
            // Counts down to the boss's walk. At 0 moveBossWithCheck lets it move at the end of
            // this move.
            boss->decrementMoveCount();
            if (header != nullptr)
                header->setBossMoveCount(boss->getMoveCount());
        } else {
            dispatchPlain(EventName::EVENT_DEBUG_BOSS_MASTER_ERROR);
        }
    }
    if (group->hasMultiSuperPomu()) {
        // Bonus and log are worked out before the merge, because the merging pieces are gone
        // afterwards. Both wait in members until makeDeleteLog reads and clears them.
        _comboBonusPercent = group->getSuperPomuCombiBonus();
        PomuCountMap map;
        group->aggregateToMapForSuperPomuCombi(map, cell);
        _comboDeleteLog.reset(map.makeDeleteLogWithoutScore(piece->getGimmickId(), piece->getPomuId()));
        // Runs the merge and then the callback, with the kind to be changed for merges that
        // involve a rainbow. The merged piece is read from the cell again, as it is not the one
        // that was tapped.
        group->changeSuperPomuCombi(
            [this, cell](int pomuId) {
                Pomu* combined = cell->getPomu();
                if (combined == nullptr) {
                    // The merge left nothing to fire: the move still runs its chain.
                    deletePomuGroup(std::vector<PomuBase*>(), nullptr, false);
                    return;
                }
                const GimmickId kind = combined->getGimmickId();
                // Runs after all pieces have been changed. It fires the merged piece together with
                // every piece that became special, so they go off in one move with one score.
                auto fire = [this, cell] {
                    Pomu* p = cell->getPomu();
                    deleteSuperPomuRainbow(_rainbowCellList, p);
                    _rainbowCellList.clear();
                };
                // 30007 and 30008 turn the pieces of the kind into lines, 30005 into circles,
                // before firing. Other merges fire right away.
                if (kind == 30007 || kind == 30008) {
                    changeLineByRainbow(fire, pomuId);
                } else if (kind == 30005) {
                    changeCircleByRainbow(fire, pomuId);
                } else {
                    if (kind == 30006)
                        dispatchPlain(EventName::EVENT_USE_BIGWAVE);
                    deletePomuGroup(combined, nullptr);
                }
            },
            cell);
    } else {
        deletePomuGroupOnTapped(piece);
    }
    const int dropAt = data->getGardeningMaterialDropTapCount();
    // The drop happens on one exact tap of the game. The stored number is then set to 0, so the
    // same tap count cannot give it twice.
    if (dropAt > 0 && dropAt == data->getUseTapCount()) {
        data->setGardeningMaterialDropTapCount(0);
        const engine::Vec2 at = convertToWorldSpace(cell->getIndex().getPosition());
        EventManager::dispatchGetGardeningMaterialDropEvent(static_cast<int>(at.x), static_cast<int>(at.y));
    }
}

void PomuMatrix::deletePomuGroupOnTapped(PomuBase* piece) { deletePomuGroup({piece}, nullptr, true); }

// --- the fill guide --------------------------------------------------------------------------------------------

void PomuMatrix::playFillGuide()
{
    if (_fillGuideDisabled)
        return;
    // The guide foretells the refill after the previewed deletion. The flow runs towards the back
    // direction, which depends on whether the board is turned, and the wall that can stop it is on
    // the left or right front accordingly.
    const bool turned = GameManager::getInstance()->getTurnedAround() != 0;
    const PomuCell::ECellDirection flowSide = turned ? PomuCell::LEFT_FRONT : PomuCell::RIGHT_FRONT;
    // The first group of the first wave belongs to the touched cell. It matters below, because a
    // special piece can appear there and fill the gap.
    std::vector<PomuGroupInfo>* wave0 = _previewInfo.getPomuGroupInfo(0);
    PomuCell* tappedCell = wave0 != nullptr && !wave0->empty() ? (*wave0)[0].cell : nullptr;
    PomuGroup* tappedGroup = wave0 != nullptr && !wave0->empty() ? (*wave0)[0].group : nullptr;
    auto innerOf = [](PomuCell* c) { return c->getInner(); };
    auto blocks = [](PomuCell* c) { return c->getOuterGimmick() != nullptr && c->getOuterGimmick()->isBlocking(); };
    // A piece moves if it is free and stays, or if it is covered and the preview hits it: then the
    // cover goes and the piece remains. A free piece in the preview will be gone, and a covered
    // one outside it stays held.
    auto canMove = [&](PomuCell* c) {
        PomuBase* in = innerOf(c);
        if (in == nullptr || !GimmickInfo::isMoveGimmick(in->getGimmickId()))
            return false;
        return !blocks(c) != _previewInfo.contains(c);
    };
    // A cell counts as open when it holds nothing, or when its content is in the preview, can be
    // deleted and leaves a gap that may be filled.
    auto empties = [&](PomuCell* c) {
        PomuBase* in = innerOf(c);
        if (in == nullptr)
            return true;
        return _previewInfo.contains(c) && in->isDeletable(nullptr) && in->isFillableOnDeleted();
    };
    struct Move {
        PomuCell* from;
        PomuCell* to;
    };
    // For each movable piece the loop walks in the flow direction and shifts the target by one for
    // each gap. In a line of piece, gap, piece, gap the first one ends where the second stood and
    // the second in the last gap.
    std::vector<Move> moves;
    for (PomuCell* p : _cellList) {
        if (!canMove(p))
            continue;
        const bool moverIsNotPomuling = p->getPomu() == nullptr || !isPomulingId(p->getPomu()->getGimmickId());
        bool specialComes = false;
        int holes = 0;
        PomuCell* t = p;
        for (PomuCell* w = p->getBackDirection(); w != nullptr && !w->hasWall(flowSide, true) && !w->hasDestGimmick()
                                                    && !w->hasMaker();
             w = w->getBackDirection()) {
            PomuBase* in = innerOf(w);
            // An object of id 101 cannot take a piece but lets the flow pass. It is only counted,
            // so the next gap moves the target across it: one such cell and then a gap shift the
            // target by two.
            if (in != nullptr && in->getGimmickId() == 101) {
                ++holes;
                continue;
            }
            // Goal cells take pieces of ids 11 and 21 only, so the walk stops there for the rest.
            if ((moverIsNotPomuling || specialComes) && w->isGoalTypeCell())
                break;
            // A cell that stays filled ends the walk, unless its piece will move on as well and a
            // gap has already been seen. A piece directly behind another movable one thus gets no
            // arrow of its own; it is picked up as a follower below.
            if (!empties(w)) {
                if (!(canMove(w) && (p != t || specialComes)))
                    break;
                continue;
            }
            // The touched cell will hold a new special piece, so it is no gap. It moves like any
            // other piece though, so the walk may continue past it.
            if (w == tappedCell && tappedGroup != nullptr && tappedGroup->getDestinationSuperDrumId() != 1
                && w->getPomu() != nullptr && w->getPomu()->getGimmickId() == 1) {
                specialComes = true;
                continue;
            }
            for (int i = 0; i < holes + 1 && t != nullptr; ++i)
                t = t->getBackDirection();
            holes = 0;
            if (t == nullptr)
                break;
        }
        if (t == nullptr || t == p)
            continue;
        moves.push_back({p, t});
        // Walks from the mover away from the flow and collects the pieces that follow it. The find
        // keeps a piece from being listed twice; a wall or a piece that cannot move ends the row.
        for (PomuCell* c = p; c != nullptr; c = c->getFrontDirection()) {
            PomuBase* in = innerOf(c);
            if (in != nullptr && in->getGimmickId() == 101)
                continue;
            if (!canMove(c))
                break;
            if (!blocks(c) && std::find(_fillGuidePomuList.begin(), _fillGuidePomuList.end(), in)
                                  == _fillGuidePomuList.end())
                _fillGuidePomuList.push_back(in);
            if (c->hasWall(flowSide, true))
                break;
        }
    }
    for (PomuBase* p : _fillGuidePomuList)
        p->playFillGuide();
    // The arrow picture has three parts: 1 at the start, 2 for the cells between and 3 at the end,
    // each in a left and a right form. The players are listed so that the release can remove them.
    const char* side = turned ? "l" : "r";
    auto arrow = [this, side](PomuCell* c, int part) {
        AnimationPlayer* player = AnimationPlayer::create("ui_puzzle");
        if (player == nullptr)
            return;
        player->setPosition(c->getIndex().getPosition());
        addChild(player, c->getPomuZOrder() + 100);
        player->ss::Player::play(std::string("anm_guide_arrow/arrow_") + side + "_" + std::to_string(part), 0, 0);
        _fillGuideArrowList.push_back(player);
    };
    for (const Move& m : moves) {
        arrow(m.from, 1);
        for (PomuCell* c = m.from->getBackDirection(); c != nullptr && c != m.to; c = c->getBackDirection())
            arrow(c, 2);
        arrow(m.to, 3);
    }
}

// --- tutorial boards -------------------------------------------------------------------------------------------

void PomuMatrix::setTutorialStage(int tutorialId, const Continuation& fn)
{
    auto rows = std::make_shared<std::vector<std::unique_ptr<StageSetMast>>>();
    // The tutorial's rows are copied into stage rows so the normal layout can be used. The first
    // list holds all of them and tells which cells are taken; pieces are laid first and gimmicks
    // last. Ids 0, 101 and 99999 appear only in the first list and place nothing.
    StageSetRows all, pieces, start;
    if (const auto* list = GameManager::getInstance()->getTutorialStageSetMast(tutorialId)) {
        for (const auto& t : *list) {
            if (t == nullptr)
                continue;
            auto row = std::make_unique<StageSetMast>();
            row->gimmickId = t->gimmickId;
            row->pomuIndex = t->pomuIndex;
            row->bossId = t->bossId;
            row->value = t->value;
            row->initialLeftIndex = t->leftIndex;
            row->initialRightIndex = t->rightIndex;
            const GimmickId id = t->gimmickId;
            all.push_back(row.get());
            if (id == 1 || id == 10001 || id == 10002 || id == 10003 || id == 20000)
                pieces.push_back(row.get());
            else if (id != 0 && id != 101 && id != 99999)
                start.push_back(row.get());
            rows->push_back(std::move(row));
        }
    }
    // The made rows live until the layout has run.
    initStageSet(all, pieces, start, false,
                 [rows, fn] {
                     if (fn)
                         fn();
                 },
                 false);
}

void PomuMatrix::clearTutorialStage()
{
    for (PomuCell* c : _cellList) {
        // The three objects are held by reference while the cell is being emptied. Pieces always
        // leave; gimmicks that belong to the stage's fixed set-up stay where they are.
        engine::RefPtr<PomuBase> piece(c->getPomu());
        engine::RefPtr<PomuBase> inner(c->getInnerGimmick());
        engine::RefPtr<PomuBase> outer(c->getOuterGimmick());
        auto out = [this](PomuBase* p, bool keepStageInit) {
            if (p == nullptr || (keepStageInit && GimmickInfo::isStageInitGimmick(p->getGimmickId())))
                return;
            shootOut(p, CommonUtil::FrameToSec(15));
        };
        out(piece.get(), false);
        out(inner.get(), true);
        out(outer.get(), true);
    }
}

// The first row listed for the cell decides: type 1 allows the tap, any other type forbids it. A
// cell without a row, a piece without a cell or a step without rows counts as forbidden.
bool PomuMatrix::checkRestrictTap(int tutorialId, const PomuBase* piece) const
{
    const PomuCell* cell = piece != nullptr ? piece->getPomuCell() : nullptr;
    const auto* rows = GameManager::getInstance()->getTutorialStageSetMast(tutorialId);
    if (cell == nullptr || rows == nullptr)
        return false;
    for (const auto& r : *rows)
        if (r != nullptr && r->leftIndex == cell->getIndex().x && r->rightIndex == cell->getIndex().y)
            return r->type == 1;
    return false;
}

// Shows which cells may be tapped in a step. Types 1, 2 and 11 follow the step's table; type 3
// marks only the piece tapped before, which is also the only one pomuOnTapped will accept. Other
// types mark nothing.
void PomuMatrix::restrictTap(int tutorialId)
{
    stopIdleHint();
    const TutorialMast* step = GameManager::getInstance()->getTutorialMast(tutorialId);
    if (step == nullptr)
        return;
    if (step->type == 1 || step->type == 2 || step->type == 11) {
        for (PomuCell* c : _cellList)
            c->playSelectableGuide([this, tutorialId](PomuBase* p) { return checkRestrictTap(tutorialId, p); });
    } else if (step->type == 3) {
        const PomuBase* tapped = _tutorialTappedPomu.get();
        for (PomuCell* c : _cellList)
            c->playSelectableGuide([tapped](PomuBase* p) { return p == tapped; });
    }
}

void PomuMatrix::clearTapRestriction()
{
    for (PomuCell* c : _cellList)
        c->stopSelectableGuide(nullptr);
}

void PomuMatrix::playSelectableGuide(const PomuPredicate& predicate)
{
    clearGuide();
    for (PomuCell* c : _cellList)
        c->playSelectableGuide(predicate);
}

void PomuMatrix::endItemUsingMode()
{
    // If the item has already started a move, the status is no longer the item one and must not be
    // overwritten, or the board would accept taps in the middle of a move.
    if (_gameStatus != GAME_STATUS_ITEM)
        return;
    _gameStatus = TutorialManager::getInstance()->isPlaying() ? GAME_STATUS_TUTORIAL : GAME_STATUS_WAIT;
}

void PomuMatrix::unselectTutoriarSelectedPomuGroup()
{
    if (_tutorialSelectedGroup != nullptr)
        _tutorialSelectedGroup->unSelect();
    _tutorialSelectedGroup = nullptr;
}

// --- deletion --------------------------------------------------------------------------------------------------

namespace {

// The average over the player's own pieces, used for the boss factor. Without player data the
// score of an unowned piece stands in, so scoring still works.
int avgMyPomuScore()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me != nullptr ? me->getAvgMyPomuScore() : PlayerData::UNOWNED_POMU_SCORE;
}

int sumMyPomuScore()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me != nullptr ? me->getSumMyPomuScore() : PlayerData::UNOWNED_POMU_SCORE;
}

int plainPomuScore(int pomuId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me != nullptr ? me->getPomuScore(pomuId, true) : PlayerData::UNOWNED_POMU_SCORE;
}

ScoreCount* scoreCount() { return GameManager::getInstance()->getScoreCount(); }

// Records of more waves than this are never played (their continuation runs at once).
constexpr int MAX_PLAYED_WAVES = 100;

} // namespace

// The form for setting off one object by itself. Without the tap flag an ordinary piece does not
// take its matching neighbours along: scanPomuGroup scans the full group only for a tap.
void PomuMatrix::deletePomuGroup(PomuBase* piece, const Continuation& fn)
{
    deletePomuGroup(std::vector<PomuBase*>{piece}, fn, false);
}

// The start of every deletion: scan all objects into waves, add shots and pairs, score the whole,
// then play it. The results and the callback live in members, so a second call before the chain
// has ended would replace those of the first.
void PomuMatrix::deletePomuGroup(const std::vector<PomuBase*>& pieces, const Continuation& fn, bool tapFlag)
{
    _deleteInfoManager.clear();
    _afterDeleteCallback = fn;
    // Objects that cannot be deleted yet, such as covered ones, get their cells protected, so the
    // scan of another object does not set them off early. Each mark is lifted when the object's
    // own turn comes.
    std::vector<PomuCell*> guarded;
    for (PomuBase* p : pieces) {
        if (p == nullptr || p->getPomuCell() == nullptr || p->isDeletable(nullptr))
            continue;
        p->getPomuCell()->setProtectFlag(true);
        guarded.push_back(p->getPomuCell());
    }
    for (PomuBase* p : pieces) {
        PomuCell* cell = p != nullptr ? p->getPomuCell() : nullptr;
        if (cell == nullptr)
            continue;
        auto it = std::find(guarded.begin(), guarded.end(), cell);
        if (it != guarded.end()) {
            guarded.erase(it);
            cell->setProtectFlag(false);
        }
        // A cell that is still protected was marked by someone else, for instance by
        // changeByRainbow, which has just removed its cover. It takes no part in this deletion.
        if (cell->getProtectFlag())
            continue;
        scanPomuGroup(&_deleteInfoManager.getCurrent(), cell, p, tapFlag);
    }
    // Each step needs the one before: shots start from the scanned cells, the pair search also
    // looks through the shots, the score counts all of it, and only then do the animations change
    // the board.
    addShootingShots();
    scanPairColorfulChocolate();
    calcScore(_deleteInfoManager);
    deletePomuGroup(&_deleteInfoManager.getCurrent(), [this] { completeDeletePomuGroup(); });
}

void PomuMatrix::scanPomuGroup(DeletePomuGroupInfo* info, PomuCell* cell, PomuBase* piece, bool first)
{
    if (info == nullptr || cell == nullptr || piece == nullptr)
        return;
    // An object that can be deleted acts by its kind. One that cannot only receives the hit on its
    // own cell, as a group in a new wave at the end. After the win everything counts as deletable.
    if (piece->isDeletable(nullptr) || _gameStatus == GAME_STATUS_CLEAR) {
        scanPomuGroup(info, cell, piece->getGimmickId(), first);
        return;
    }
    engine::RefPtr<PomuGroup> group = PomuGroup::create();
    group->setTargetScanList(&_targetedCellList);
    group->targetScan(cell);
    group->scan(cell);
    info->add(cell, group.get(), info->getSlotCount());
}

// Follows a chain reaction wave by wave. The first object goes into the next free wave; special
// pieces hit in wave k are scanned into wave k + 1. The slot count is read again on each round, so
// waves added on the way are followed too.
void PomuMatrix::scanPomuGroup(DeletePomuGroupInfo* info, PomuCell* cell, GimmickId kind, bool first)
{
    if (info == nullptr || cell == nullptr)
        return;
    const int w = info->getSlotCount();
    scanPomuGroup(info, cell, kind, w, first);
    for (int k = w; k < info->getSlotCount(); ++k) {
        // Copies: the scans below add to later waves.
        const std::vector<PomuGroupInfo> wave = *info->getPomuGroupInfo(k);
        for (const PomuGroupInfo& pair : wave) {
            const std::vector<PomuCell*> chains = pair.group->getChainList();
            for (PomuCell* c : chains) {
                // Protected cells and cells whose piece is gone do not carry the chain on.
                if (c->getProtectFlag() || c->getPomu() == nullptr)
                    continue;
                scanPomuGroup(info, c, c->getPomu()->getGimmickId(), k + 1, false);
            }
        }
    }
}

// Chooses the area by kind and stores it in the given wave. Merged kinds share the scan of their
// basic form, for example 30007 with 10002. The target scan comes before the area scan and records
// the hits in the board's list, which the move's later scans share.
void PomuMatrix::scanPomuGroup(DeletePomuGroupInfo* info, PomuCell* cell, GimmickId kind, int wave, bool first)
{
    engine::RefPtr<PomuGroup> g = PomuGroup::create();
    g->setTargetScanList(&_targetedCellList);
    // Only a tap deletes the whole matching group. An ordinary piece reached later takes the plain
    // scan of the last branch.
    if (kind == 1 && first) {
        g->scanDeleteNormalPomu(cell);
    } else if (kind >= 2701 && kind <= 2706) {
        g->targetScanLineRocketCandy(cell, kind);
        g->scanLineRocketCandy(cell, kind);
    } else if (kind == 10001 || kind == 30005) {
        g->targetScanCircle(cell);
        g->scanCircle(cell);
    } else if (kind == 10002 || kind == 30007) {
        g->targetScanLineV(cell);
        g->scanLineV(cell);
    } else if (kind == 10003 || kind == 30008) {
        g->targetScanLineH(cell);
        g->scanLineH(cell);
    } else if (kind == 20000 || kind == 40003) {
        g->scanRainbow(cell, _cellList, true);
    } else if (kind == 30001) {
        g->targetScanCross(cell);
        g->scanCross(cell);
    } else if (kind == 30002) {
        g->targetScanBigCircle(cell, _cellList);
        g->scanBigCircle(cell, _cellList);
    } else if (kind == 30003 || kind == 40002) {
        g->targetScanBigCross(cell);
        g->scanBigCross(cell);
    } else if (kind == 30006) {
        g->targetScanBigWave(cell, _cellList);
        g->scanBigWave(cell, _cellList);
    } else {
        g->targetScan(cell);
        g->scan(cell);
    }
    info->add(cell, g.get(), wave);
}

// Finds the gimmicks that shoot when hit and gives each shot a record of its own, which plays when
// the gimmick fires. The list of records grows while it is being read, so a shot that hits another
// shooter sets it off as well.
void PomuMatrix::addShootingShots()
{
    // Every info the move holds, those made by shots included, in the order they were made.
    std::vector<DeletePomuGroupInfo*> infos = {&_deleteInfoManager.getCurrent()};
    // A shooter may be found through several cells or several shots. Listing it here lets it fire
    // only once per move.
    std::vector<const PomuGimmick*> fired;
    for (size_t i = 0; i < infos.size(); ++i) {
        std::vector<PomuCell*> cells;
        infos[i]->forEachCell([&cells](PomuCell* c) {
            if (std::find(cells.begin(), cells.end(), c) == cells.end())
                cells.push_back(c);
        });
        for (PomuCell* c : cells) {
            PomuGimmick* g = c->getInnerGimmick();
            if (g == nullptr || std::find(fired.begin(), fired.end(), g) != fired.end())
                continue;
            if (auto* rocket = dynamic_cast<PomuGimmickRocketCandy*>(g)) {
                // The hit of this move sets the rocket off.
                if (rocket->isExploded() || rocket->getCount() != 1)
                    continue;
                fired.push_back(g);
                // Marked before its own shot is scanned, since the scan starts from the rocket's
                // cell and postProcessingGimmick later looks for this mark to finish the rocket.
                rocket->setLaunched(true);
                PomuCell* own = rocket->getPomuCell();
                DeletePomuGroupInfo* shot = _deleteInfoManager.addDeletePomuGroupInfo(
                    [this, own, rocket](DeletePomuGroupInfo* info) { scanPomuGroup(info, own, rocket, false); });
                if (shot == nullptr)
                    continue;
                infos.push_back(shot);
                // The scan is done now, so the score can include it, while the deletion itself
                // waits until the rocket reaches this action in its animation.
                rocket->addGimmickAction(rocket, [this, shot](std::function<void()> done) {
                    deletePomuGroup(shot, done);
                });
                continue;
            }
            auto* popcorn = dynamic_cast<PomuGimmickPopcorn*>(g);
            auto* poppinCandy = dynamic_cast<PomuGimmickPoppinCandy*>(g);
            // A popper that this hit only weakens does not shoot yet.
            if ((popcorn == nullptr && poppinCandy == nullptr) || !g->isDeletable(nullptr))
                continue;
            auto* big = dynamic_cast<PomuGimmickBigPopcorn*>(g);
            if (big == nullptr && g->getGimmickId() != 1001 && poppinCandy == nullptr)
                continue;
            fired.push_back(g);
            // A small one fires 3 shots and a big one 12. The cells the big one covers are
            // collected, so it cannot aim at itself.
            int shots = 3;
            std::vector<PomuCell*> own;
            if (big != nullptr) {
                shots = 12;
                big->setPops(12);
                own = big->getPomuCellList();
            }
            // One popcorn draws each cell at most once, so a shot never deletes and scores a cell twice.
            std::vector<PomuCell*> drawn;
            for (int n = 0; n < shots; ++n) {
                PomuCell* target = findMatrixRandom([&](PomuCell* t) {
                    // Cells already targeted in this move are left out, so shots spread over the
                    // board and are not wasted on something already going.
                    if (t->isTargeted() || t->getProtectFlag())
                        return false;
                    if (std::find(own.begin(), own.end(), t) != own.end()
                        || std::find(drawn.begin(), drawn.end(), t) != drawn.end())
                        return false;
                    PomuBase* in = t->getInner();
                    if (in == nullptr || in->isNeverDeletable())
                        return false;
                    // Under this cover the content counts as a target only if it can be deleted in
                    // spite of it.
                    return !t->hasWaffleMaker() || in->isDeletable(nullptr);
                });
                // No target is left, so the popper fires fewer shots than it could.
                if (target == nullptr)
                    break;
                drawn.push_back(target);
                _targetedCellList.push_back(target);
            }
            // A second loop, so that all targets are drawn before the first of them is scanned. A
            // scan marks cells and would otherwise change what the later draws can find.
            for (PomuCell* target : drawn) {
                DeletePomuGroupInfo* shot =
                    _deleteInfoManager.addDeletePomuGroupInfo([this, target](DeletePomuGroupInfo* info) {
                        scanPomuGroup(info, target, target->getInner(), false);
                    });
                if (shot == nullptr)
                    continue;
                infos.push_back(shot);
                auto action = [this, shot](std::function<void()> done) { deletePomuGroup(shot, done); };
                if (popcorn != nullptr)
                    popcorn->addGimmickAction(target->getInner(), target, action);
                else
                    poppinCandy->addGimmickAction(target, action);
            }
        }
    }
}

// Makes the two halves of a pair go together: when only one is being deleted, the other is scanned
// into the same wave. With 5161 found in wave 2 and 5162 not hit, the first 5162 on the board
// joins wave 2. If both were hit, there is nothing to add.
void PomuMatrix::scanPairColorfulChocolate()
{
    static const GimmickId PAIRS[][2] = {{5161, 5162}, {5163, 5164}, {5165, 5166}, {5167, 5168}, {5169, 5170}};
    std::vector<DeletePomuGroupInfo*> infos = {&_deleteInfoManager.getCurrent()};
    for (const auto& further : _deleteInfoManager.getFurther())
        infos.push_back(further.get());
    for (DeletePomuGroupInfo* info : infos) {
        const int waves = info->getSlotCount();
        // Records with too many waves are never played, so adding a partner to them would change
        // nothing on the board.
        if (info->getPomuGroupCount() == 0 || waves > MAX_PLAYED_WAVES)
            continue;
        // Per pair: the wave of each member found being deleted, -1 when not found.
        int found[5][2] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
        for (int k = 0; k < waves; ++k) {
            for (const PomuGroupInfo& pair : *info->getPomuGroupInfo(k)) {
                for (PomuCell* c : pair.group->getCells()) {
                    const PomuGimmick* g = c->getInnerGimmick();
                    if (g == nullptr || !g->isColorfulChocolate() || !g->isDeleteTarget())
                        continue;
                    // Keeps the first wave in which each half was found, so the partner goes with
                    // the earliest hit.
                    for (int p = 0; p < 5; ++p)
                        for (int m = 0; m < 2; ++m)
                            if (g->getGimmickId() == PAIRS[p][m] && found[p][m] < 0)
                                found[p][m] = k;
                }
            }
        }
        for (int p = 0; p < 5; ++p) {
            const bool first = found[p][0] >= 0, second = found[p][1] >= 0;
            if (first == second)
                continue;
            const GimmickId other = first ? PAIRS[p][1] : PAIRS[p][0];
            const int wave = first ? found[p][0] : found[p][1];
            PomuCell* partner = findMatrix([other](PomuCell* c) {
                return c->getInnerGimmick() != nullptr && c->getInnerGimmick()->getGimmickId() == other;
            });
            if (partner == nullptr)
                continue;
            engine::RefPtr<PomuGroup> g = PomuGroup::create();
            g->setTargetScanList(&_targetedCellList);
            g->targetScan(partner);
            g->scan(partner);
            info->add(partner, g.get(), wave);
        }
    }
}

PomuBoss* PomuMatrix::getDamagedBoss(const DeletePomuGroupInfoManager& manager) const
{
    PomuBoss* boss = getBoss();
    if (boss != nullptr && manager.checkHitBoss(boss))
        return boss;
    return nullptr;
}

// Scores the whole move before anything is animated. It sums up what will be deleted, decides
// whether it scores at all, writes the log and starts the score texts. The boss's hit points fall
// here already, while its reaction plays later in damageBoss.
void PomuMatrix::calcScore(DeletePomuGroupInfoManager& manager)
{
    PomuCountMap map;
    const bool clear = _gameStatus == GAME_STATUS_CLEAR;
    manager.aggregate(map, clear);
    manager.setIsClearBonus(clear);
    PomuBoss* boss = getDamagedBoss(manager);
    // A deletion that counts no piece leaves the score invalid. In a boss game points count only
    // if the boss was hit; each such move also raises its combo by one.
    if (map.count() + map.drumCount() > 0) {
        manager.setDamagedBoss(boss);
        if (boss != nullptr) {
            boss->setHitInThisMove(true);
            boss->setComboHits(boss->getComboHits() + 1);
        }
        manager.setGimmickScore(map.getMaxPomuScoreWithoutScoreUp());
        manager.setScoreValid(boss != nullptr || !play()->isBossMode());
    }
    std::vector<PomuGroupInfo>* wave0 = manager.getCurrent().getPomuGroupInfo(0);
    if (wave0 == nullptr || wave0->empty())
        return;
    // The content of the first cell stands for the whole move: it gives the log its id and kind
    // and the score texts their place.
    PomuBase* content = (*wave0)[0].cell != nullptr ? (*wave0)[0].cell->getInner() : nullptr;
    if (content == nullptr)
        return;
    std::unique_ptr<DeleteLogInMove> log = makeDeleteLog(map, manager, content->getGimmickId(), content->getPomuId());
    const bool scored = manager.getScoreValid();
    // The figures are copied out first, because the log is handed over in the next step and cannot
    // be read afterwards.
    const int count = log->deletedCount, bonus = log->bonusScore + log->bossFactorScore;
    const int percent = log->combinationPercent, hits = log->hitCount, combo = log->comboScore;
    const int total = log->moveTotal;
    addDeleteLogInMove(std::move(log));
    if (!scored)
        return;
    initPuzzleScoreAnimeManager(content);
    const engine::Vec2 at = content->getPosition()
        + (content->getMainPlayer() != nullptr ? content->getMainPlayer()->getPosition() : engine::Vec2());
    PuzzleScoreAnimeManager* scores = PuzzleScoreAnimeManager::getInstance();
    scores->playPomukoroBonus(count, bonus, at);
    scores->playDrumBonus(percent, at);
    // The first hit on the boss earns no combo, so the text begins with the second.
    if (hits >= 2)
        scores->playComboBonus(hits, combo, getBossPos());
    if (boss != nullptr)
        boss->setHitPoint(boss->getHitPoint() - total);
}

// Turns the summed deletion into the move's log entry and distributes the score among the tallies.
// The stored bonus values are used up here in any case, even when the move scores nothing.
std::unique_ptr<DeleteLogInMove> PomuMatrix::makeDeleteLog(PomuCountMap& map, DeletePomuGroupInfoManager& manager,
                                                           GimmickId gimmickId, int pomuId)
{
    std::unique_ptr<DeleteLogInMove> log(map.makeDeleteLogInMove(gimmickId, pomuId, manager.getGimmickScore()));
    const bool scoreValid = manager.getScoreValid();
    log->scoreValid = scoreValid ? 1 : 0;
    log->clearBonus = manager.getIsClearBonus();
    if (scoreValid) {
        // Special pieces hit a boss harder: average score times factor times deleted pieces,
        // divided by 10. An average of 100, a factor of 5 and 12 pieces give 600.
        if (play()->isBossMode())
            if (const SuperpomuBossFactorMast* row = GimmickInfo::getInstance()->GetSuperpomuBossFactorMast(gimmickId))
                log->bossFactorScore = avgMyPomuScore() * row->factor * log->deletedCount / 10;
        // The percentage from the merge, limited to 999. It applies to the sum of base, bonus and
        // boss factor: 50 percent on 1000 + 200 + 0 adds 600.
        _comboBonusPercent = std::min(_comboBonusPercent, 999);
        log->combinationPercent = _comboBonusPercent;
        const int base = log->detailScore, bonus = log->bonusScore, factor = log->bossFactorScore;
        log->combinationScore =
            static_cast<int>(static_cast<double>(log->combinationPercent) / 100.0 * (base + bonus + factor));
        if (PomuBoss* boss = manager.getDamagedBoss()) {
            log->hitCount = boss->getComboHits();
            // Each hit after the first adds one average piece score: with an average of 100 the
            // third hit in a row is worth 200.
            log->comboScore = static_cast<int>(log->averagePomuScore * static_cast<float>(log->hitCount - 1));
        }
        // _bonusScore holds the points for unused taps, which were put into the tally when they
        // were earned. They are part of this total but are not added to the tally again below.
        log->moveTotal = log->comboScore + base + bonus + factor + log->combinationScore + _bonusScore;
        ScoreCount* tally = scoreCount();
        const int own = base + bonus + factor;
        // The move's own points go to the tapped kind, or for special pieces to the kind that
        // stands on top in the count, or to the rest if there is none. Merge and combo points
        // always go to the rest.
        if (gimmickId == 1)
            tally->addPomuScore(pomuId, own);
        else if (map.topPomuId != 0)
            tally->addPomuScore(map.topPomuId, own);
        else
            tally->addOtherScore(own);
        tally->addOtherScore(log->combinationScore + log->comboScore);
    }
    // Logs kept from a merge or a colour change are folded into this entry and then dropped, so
    // they cannot turn up again in the next move.
    for (std::unique_ptr<DeleteLogInMove>* extra : {&_comboDeleteLog, &_rainbowDeleteLog}) {
        if (*extra == nullptr)
            continue;
        log->moveDetails(**extra);
        extra->reset();
    }
    _bonusScore = 0;
    _comboBonusPercent = 0;
    return log;
}

void PomuMatrix::addDeleteLogInMove(std::unique_ptr<DeleteLogInMove> log)
{
    playLog()->addDeleteLogInMove(std::move(log));
}

// Plays one record: the groups go one after another and the continuation runs when the last has
// finished. The record must live until then; the manager holds it until the next deletion clears
// it.
void PomuMatrix::deletePomuGroup(DeletePomuGroupInfo* info, const Continuation& fn)
{
    if (info == nullptr || info->getPomuGroupCount() == 0) {
        if (fn)
            fn();
        return;
    }
    info->setOnAllDeletedCallback(fn);
    if (info->getSlotCount() > MAX_PLAYED_WAVES) {
        if (fn)
            fn();
        return;
    }
    int k = 0;
    // The delay counts groups, not waves, so the groups of one wave also follow each other: the
    // first starts at once, the second after 0.2 seconds and the fourth after 0.6.
    info->forEachGroup([this, info, &k](PomuGroup* group, PomuCell* cell) {
        engine::RefPtr<PomuGroup> g(group);
        // Set before the delay, so each group reports its end to the record, which runs the
        // continuation once all have reported.
        group->setOnDeletedPomuCallback([info] { info->onDeletedHandler(); });
        CommonUtil::Delay(
            this,
            [this, g, cell] {
                // Looked up when the group fires. The boss starts shaking with the first group
                // that reaches it and not at the start of the move.
                PomuBoss* boss = _deleteInfoManager.getDamagedBoss();
                if (boss != nullptr && g->checkHitBoss(boss))
                    boss->playDamageLoop();
                g->deletePomu(cell, _deleteInfoManager.getScoreValid(), _deleteInfoManager.getGimmickScore(),
                              _deleteInfoManager.getIsClearBonus());
            },
            0.2f * static_cast<float>(k));
        ++k;
    });
}

void PomuMatrix::completeDeletePomuGroup()
{
    // The gimmicks finish their reactions before the boss does, since a defeated boss leads
    // straight on to the rest of the move.
    postProcessingGimmick([this] { damageBoss(); });
}

void PomuMatrix::postProcessingGimmick(const Continuation& fn)
{
    // One count for the step itself, so a reaction that ends at once cannot finish the step early.
    _postProcessWaitCount = 1;
    // Each reaction started below raises the count by one and lowers it through this callback.
    // Whoever brings it to 0 goes on, so the order in which the animations end does not matter.
    auto done = [this, fn] {
        if (--_postProcessWaitCount == 0 && fn)
            fn();
    };
    // Rockets that took off or blew up in this move are put back into their starting state before
    // the move goes on.
    for (PomuCell* c : getRocketCandyGimmickList()) {
        auto* rocket = dynamic_cast<PomuGimmickRocketCandy*>(c->getInnerGimmick());
        if (rocket == nullptr || !(rocket->isLaunched() || rocket->isExploded()))
            continue;
        ++_postProcessWaitCount;
        rocket->initRocket(done);
    }
    // The makers below place new gimmicks and draw their cells from this list. It is built after
    // the deletion, when the free cells are known, and each cell is given out only once.
    setGimmickChangeableCellList();
    // Each pop plays only when its gimmick was set off in the move; the others end at once.
    auto pops = [this, &done](const std::vector<PomuCell*>& cells) {
        for (PomuCell* c : cells) {
            PomuGimmick* g = c->getInnerGimmick();
            if (g == nullptr)
                continue;
            if (auto* cookie = dynamic_cast<PomuGimmickChocolateChipCookie*>(g)) {
                ++_postProcessWaitCount;
                cookie->playPop(done);
            } else if (auto* scone = dynamic_cast<PomuGimmickSconeBig*>(g)) {
                ++_postProcessWaitCount;
                scone->playPop(done);
            } else if (auto* cracker = dynamic_cast<PomuGimmickKaminariOkoshi*>(g)) {
                ++_postProcessWaitCount;
                cracker->playPop(done);
            } else if (auto* balloon = dynamic_cast<PomuGimmickSweetsBalloon*>(g)) {
                // A balloon that was not set off is left out without being counted. The other
                // kinds are counted and report back even if they have nothing to play.
                if (balloon->getPopState() == PomuGimmickSweetsBalloon::NOTHING)
                    continue;
                ++_postProcessWaitCount;
                balloon->playPop(done);
            } else if (auto* maker = dynamic_cast<PomuGimmickFillingMaker*>(g)) {
                ++_postProcessWaitCount;
                maker->playPop(done);
            }
        }
    };
    pops(getChocolateChipCookieGimmickList());
    pops(getSconeBigGimmickList());
    pops(getKaminariOkoshiGimmickList());
    pops(getSweetsBalloonGimmickList());
    pops(getMacaronMakerGimmickList());
    pops(getMacaronPortraitMakerGimmickList());
    pops(getDrumMakerGimmickList());
    pops(getIceMakerGimmickList());
    pops(getChocolatePortraitMakerGimmickList());
    pops(getCaramelMakerGimmickList());
    pops(getSoftCreamMakerGimmickList());
    // Built only here, since the pops above may already have changed cells that the jelly makers
    // would otherwise choose.
    setOuterGimmickChangeableCellList();
    pops(getJellyMakerGimmickList());
    pops(getJellyPortraitMakerGimmickList());
    pops(getCoffeeJellyMakerGimmickList());
    // Gives back the step's own count. If no reaction is running any more, the move continues from
    // here.
    done();
}

// A boss with no hit points left is removed, and the move goes on from the end of that animation.
// One that survives plays its reaction beside the move, which does not wait for it.
void PomuMatrix::damageBoss()
{
    PomuBoss* boss = _deleteInfoManager.getDamagedBoss();
    if (boss != nullptr && boss->getHitPoint() < 1) {
        boss->deleteFromCell([this] { onCompleteDeletePomuGroup(); }, 0, false, 3);
        return;
    }
    if (boss != nullptr)
        boss->playDamage();
    onCompleteDeletePomuGroup();
}

// Removes a single cover as a step of its own, without a scan: log, score and then the rest of the
// move chain. Without a gimmick the chain still runs, so the callback is reached in any case.
void PomuMatrix::deleteOuterGimmick(PomuGimmick* gimmick, const Continuation& fn)
{
    _deleteInfoManager.clear();
    _afterDeleteCallback = fn;
    if (gimmick == nullptr) {
        onCompleteDeletePomuGroup();
        return;
    }
    // The count holds just this one gimmick, entered by hand where a normal deletion would collect
    // it from the scanned groups.
    PomuCountMap map;
    PomuCountMap::add(map.gimmicks, gimmick->getInsideGimmickId(), gimmick->getPomuId());
    _deleteInfoManager.setScoreValid(!play()->isBossMode());
    std::unique_ptr<DeleteLogInMove> log =
        makeDeleteLog(map, _deleteInfoManager, gimmick->getGimmickId(), gimmick->getPomuId());
    addDeleteLogInMove(std::move(log));
    if (_deleteInfoManager.getScoreValid()) {
        initPuzzleScoreAnimeManager(gimmick);
        const engine::Vec2 at = gimmick->getPosition()
            + (gimmick->getMainPlayer() != nullptr ? gimmick->getMainPlayer()->getPosition() : engine::Vec2());
        PuzzleScoreAnimeManager::getInstance()->playNormalScore(_deleteInfoManager.getGimmickScore(), at, 0);
    }
    gimmick->deleteGimmick([this] { onCompleteDeletePomuGroup(); }, 0);
}

// --- cells where gimmicks may appear ---------------------------------------------------------------------------

void PomuMatrix::setGimmickChangeableCellList()
{
    // Orders the cells by how willingly they are given up. Cells with special pieces come first
    // and plain ones last, each part in random order. Cells are taken from the back, so special
    // pieces are replaced only when no plain cell is left.
    std::vector<PomuCell*> shuffled = _cellList;
    std::mt19937 gen = engine::forkRandomEngine();
    std::shuffle(shuffled.begin(), shuffled.end(), gen);
    auto holdsSpecial = [](PomuCell* c) { return c->getPomu() != nullptr && c->getPomu()->isSuperPomu(); };
    _gimmickChangeableCellList.clear();
    for (bool special : {true, false})
        for (PomuCell* c : shuffled)
            if (c->isChangeableGimmick([&](PomuCell* cell) { return holdsSpecial(cell) == special; }))
                _gimmickChangeableCellList.push_back(c);
}

void PomuMatrix::setOuterGimmickChangeableCellList()
{
    // The same idea for covers, without the two parts: the cell itself decides whether it can take
    // one.
    std::vector<PomuCell*> shuffled = _cellList;
    std::mt19937 gen = engine::forkRandomEngine();
    std::shuffle(shuffled.begin(), shuffled.end(), gen);
    _outerGimmickChangeableCellList.clear();
    for (PomuCell* c : shuffled)
        if (c->isAddableGimmickJelly())
            _outerGimmickChangeableCellList.push_back(c);
}

// Gives out a cell and strikes it from the list, so two makers never get the same one. With a cell
// as argument it answers whether that very cell is still available; without one it takes the last.
PomuCell* PomuMatrix::getGimmickChangeableCell(PomuCell* cell)
{
    std::vector<PomuCell*>& list = _gimmickChangeableCellList;
    if (list.empty())
        return nullptr;
    if (cell == nullptr) {
        PomuCell* last = list.back();
        list.pop_back();
        return last;
    }
    auto it = std::find(list.begin(), list.end(), cell);
    if (it == list.end())
        return nullptr;
    list.erase(it);
    return cell;
}

PomuCell* PomuMatrix::getOuterGimmickChangeableCell()
{
    if (_outerGimmickChangeableCellList.empty())
        return nullptr;
    PomuCell* last = _outerGimmickChangeableCellList.back();
    _outerGimmickChangeableCellList.pop_back();
    return last;
}

// --- the move chain ------------------------------------------------------------------------------------------

void PomuMatrix::onCompleteDeletePomuGroup()
{
    // The marks of this move's scans are cleared before the refill and the refresh look at the
    // cells.
    resetProtectFlag();
    gimmickRemove([this] {
        pomuFillAfterTap([this] {
            // Moved out before use, because the callback may start the next deletion, which stores
            // a callback of its own in the same member. deleteResidualSuperPomu does this in a
            // loop.
            Continuation after = std::move(_afterDeleteCallback);
            _afterDeleteCallback = nullptr;
            checkGameEnd(after);
        });
    });
}

// Runs after each refill that ends a move and decides how it goes on: the win, a turn of the
// board, or the refresh chain. The callback is stored, as only the very end of one of these paths
// calls it.
void PomuMatrix::checkGameEnd(const Continuation& fn)
{
    _gameEndCheckCallback = fn;
    // The win is already being played out and special pieces are still going off. Their moves end
    // here, without refresh and without a second win.
    if (_gameStatus == GAME_STATUS_CLEAR) {
        checkGameEndCallback();
        return;
    }
    if (play()->checkGameClear()) {
        _gameStatus = GAME_STATUS_CLEAR;
        checkGameEndCallback();
        playStageClear();
        return;
    }
    // After a tap the stage's turn rule applies; after an item only a switch that was hit turns
    // the board.
    if ((_gameStatus == GAME_STATUS_MOVE && isTurn()) || (_gameStatus == GAME_STATUS_ITEM && isTurnSwitchGimmick(nullptr))) {
        pomuTurnAround([this] {
            // The turn refills the board and may bring the last piece home, so the win is checked
            // once more before the refresh.
            if (play()->checkGameClear()) {
                _gameStatus = GAME_STATUS_CLEAR;
                checkGameEndCallback();
                playStageClear();
                return;
            }
            refreshMatrix();
        });
        if (MainWnd* wnd = getMainWnd())
            wnd->turnFlagAuto();
        return;
    }
    refreshMatrix();
}

// The stored callback is emptied before it runs, so it fires once and may itself start something
// that stores a new one.
void PomuMatrix::checkGameEndCallback()
{
    _isFillAfterTap = false;
    if (!_gameEndCheckCallback)
        return;
    Continuation fn = std::move(_gameEndCheckCallback);
    _gameEndCheckCallback = nullptr;
    fn();
}

// The steps after a move in their fixed order: boss, taiyaki, spreading gimmicks, walls, propeller
// pieces. The flags are cleared after them, because the propeller step still has to know which
// pieces moved in this refill.
void PomuMatrix::refreshMatrix()
{
    moveBossWithCheck([this] {
        gimmickRefreshTaiyaki([this] {
            gimmickRefresh([this] {
                gimmickRefreshWall([this] {
                    gimmickRefreshPropellerPomulingPomu([this] {
                        clearPomuBaseFlg();
                        replayAnime();
                        checkPhaseClear();
                    });
                });
            });
        });
    });
}

void PomuMatrix::replayAnime()
{
    for (PomuCell* c : getInnerGimmickList(1201))
        c->getInnerGimmick()->replayAnime();
}

// A finished phase waits for the header to show it. If its event has already come, the next phase
// starts now, otherwise with the event. An unfinished phase goes straight to the end of the move.
void PomuMatrix::checkPhaseClear()
{
    if (!play()->checkPhaseClear()) {
        playNextPhaseCallback();
        return;
    }
    if (_phaseOkReceived) {
        playNextPhase();
        return;
    }
    _eventManager.addOneTimeListener(EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK,
                                     [this](engine::EventCustom*) { playNextPhase(); });
}

// The rule change is asked for with the old phase number and the number is raised after that. The
// rows for the refill and for the new phase are then read with the new one, so the order must
// stay.
void PomuMatrix::playNextPhase()
{
    GameData* data = play();
    RuleChangeInfo::getInstance()->checkRuleChangePhase(data->getMissionPhase());
    data->setMissionPhase(data->getMissionPhase() + 1);
    if (PuzzleHeaderUI* header = getHeaderUI())
        header->playMissionUnlock(data->getMissionPhase());
    setAddGimmick();
    gimmickRefreshWallWhite([this, data] {
        stageSet(GameManager::getInstance()->getStageSetMast(data->getLastStageId(), data->getMissionPhase()),
                 [this] { playNextPhaseCallback(); });
    });
}

void PomuMatrix::playNextPhaseCallback()
{
    // The event has been used. Left up, the flag would let the next phase begin before the header
    // has shown it.
    _phaseOkReceived = false;
    // If no group is left, this shuffles first and the end of the move waits for it.
    refreshGroup([this] {
        // The end of the move.
        if (_gameStatus != GAME_STATUS_CLEAR) {
            GameData* data = play();
            // With taps left the board goes back to waiting, and only a real move reports the end
            // of a tap; a skill does not. Without taps the stage is lost.
            if (data->getUseTapCount() < data->getTapLimit()) {
                if (_gameStatus == GAME_STATUS_SKILL_APPLY) {
                    _gameStatus = GAME_STATUS_WAIT;
                } else if (_gameStatus == GAME_STATUS_MOVE) {
                    _gameStatus = GAME_STATUS_WAIT;
                    dispatchPlain(EventName::EVENT_TAP_END);
                }
            } else {
                playStageFail(END_FAILED_NO_TAP);
            }
        }
        checkGameEndCallback();
    });
}

void PomuMatrix::playStageFail(EResultCode code)
{
    dispatchPlain(EventName::EVENT_FOTTER_TAPIOKA_STOP);
    if (_onGameEndCallback)
        _onGameEndCallback(code);
}

// --- the win ---------------------------------------------------------------------------------------------------

namespace {

bool anySpecialPiece(const std::vector<PomuCell*>& cells)
{
    return std::any_of(cells.begin(), cells.end(),
                       [](PomuCell* c) { return c->getPomu() != nullptr && c->getPomu()->isSuperPomu(); });
}

} // namespace

// Begins the win. A boss game ends immediately. Otherwise the bonus round starts once the header
// has ticked off all missions, which may already be so or comes with an event.
void PomuMatrix::playStageClear()
{
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (tutorial->isPlaying()) {
        // The stage is over and a board step waits for a tap's end that a clear never sends: the tutorial
        // ends here (and the header, which counted nothing in it, takes up the play's counts). A tutorial on
        // a board of its own lays the stage's board afresh at its end, and nothing is cleared.
        tutorial->skipTutorial(true);
        if (_gameStatus != GAME_STATUS_CLEAR)
            return;
    }
    if (PuzzleHeaderUI* header = getHeaderUI())
        header->stopMoveAnime();
    dispatchPlain(EventName::EVENT_FOTTER_TAPIOKA_STOP);
    if (play()->getDrumPartyFlag())
        play()->setDrumPartyAfterClearFlag(true);
    if (play()->isBossMode()) {
        if (_onGameEndCallback)
            _onGameEndCallback(END_CLEAR);
        return;
    }
    PuzzleHeaderUI* header = getHeaderUI();
    if (header == nullptr || header->isAllMissionOK()) {
        onGameClearProc(false);
        return;
    }
    _eventManager.addOneTimeListener(EventName::EVENT_PUZZLE_HEADER_MISSION_ALL_OK,
                                     [this](engine::EventCustom*) { onGameClearProc(false); });
}

// Called again after each part of the bonus round. Special pieces on the board go first, then the
// unused taps are counted, and with neither left the game ends. The argument says whether bonus
// text has been shown before and picks the result code.
void PomuMatrix::onGameClearProc(bool bonusShown)
{
    MainWnd* wnd = getMainWnd();
    GameData* data = play();
    if (anySpecialPiece(_cellList)) {
        auto next = [this](engine::Node*) { deleteResidualSuperPomu([this] { onGameClearProc(true); }); };
        if (wnd != nullptr)
            wnd->playSuperPomuBonus(next);
        else
            next(nullptr);
        return;
    }
    if (data->getUseTapCount() < data->getTapLimit()) {
        auto next = [this](engine::Node*) { afterGameClearProc(END_CLEAR_BONUS); };
        if (wnd != nullptr)
            wnd->playTapCountBonus(next, bonusShown);
        else
            next(nullptr);
        return;
    }
    afterGameClearProc(bonusShown ? END_CLEAR_BONUS : END_CLEAR);
}

// Prepares the bonus for unused taps: deletable ordinary pieces are the candidates to become
// special, and the bonus sum starts at 0. Then the pieces are changed and set off, and a second
// after the last of them the game reports its end.
void PomuMatrix::afterGameClearProc(EResultCode code)
{
    addRemainingEventDramPartyPoint();
    play()->setClear(true);
    _residualCellList.clear();
    for (PomuCell* c : _cellList)
        if (c->getPomu() != nullptr && c->getPomu()->getGimmickId() == 1 && c->getPomu()->isDeletable(nullptr))
            _residualCellList.push_back(c);
    _bonusScore = 0;
    changeResidualTapCountToSuperPomu(_residualCellList,
                                      [this, code] {
                                          deleteResidualSuperPomu([this, code] {
                                              if (!play()->usePowerDrink())
                                                  if (PuzzleHeaderUI* header = getHeaderUI())
                                                      header->getStarForcibly();
                                              CommonUtil::Delay(
                                                  this,
                                                  [this, code] {
                                                      if (_onGameEndCallback)
                                                          _onGameEndCallback(code);
                                                  },
                                                  1.0f);
                                          });
                                      },
                                      0);
}

// Changes one random piece per unused tap and calls itself again 0.1 seconds later. The list is
// passed by value because each step removes its cell. It stops when taps or cells run out; the
// last argument counts the steps.
void PomuMatrix::changeResidualTapCountToSuperPomu(std::vector<PomuCell*> cells, const Continuation& fn, int converted)
{
    GameData* data = play();
    // The worth of one tap: ten times the sum of the player's piece scores, so a sum of 120 gives
    // 1200.
    const int d = 10 * sumMyPomuScore();
    PuzzleHeaderUI* header = getHeaderUI();
    PuzzleScoreAnimeManager* scores = PuzzleScoreAnimeManager::getInstance();
    if (data->getUseTapCount() < data->getTapLimit() && !cells.empty()) {
        const GimmickId kind = SUPER_POMU_IDS[static_cast<size_t>(engine::random()) % 3];
        const size_t i = randomIndex(cells.size());
        PomuCell* cell = cells[i];
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
        data->registTap();
        if (header != nullptr)
            header->setTapCount(data->getResidualTapCount());
        Pomu* p = cell->getPomu();
        if (p != nullptr) {
            scores->playResidualTapBonus(d, p->getPosition() + p->getMainPlayer()->getPosition());
            // Kept for the log of the next deletion, which adds it to its total.
            _bonusScore += d;
            // Id and kind are read before the change, because the points belong to the piece as it
            // was.
            const GimmickId before = p->getGimmickId();
            const int pomuId = p->getPomuId();
            p->changePomu(nullptr, kind);
            if (before == 1)
                scoreCount()->addPomuScore(pomuId, d);
            else
                scoreCount()->addOtherScore(d);
        }
        if (header != nullptr)
            header->playMoveBonus();
        if (MainWnd* wnd = getMainWnd())
            wnd->playMoveBonus();
        CommonUtil::Delay(
            this, [this, cells, fn, converted] { changeResidualTapCountToSuperPomu(cells, fn, converted + 1); }, 0.1f);
        return;
    }
    if (cells.empty() && header != nullptr)
        header->setTapCount(0);
    // Taps for which no piece was left are paid in one sum: 3 taps at 1200 give 3600. When the
    // taps ran out first, this is 0.
    const int rest = d * data->getResidualTapCount();
    if (rest > 0) {
        scores->playResidualTapBonus(rest);
        _bonusScore += rest;
        scoreCount()->addOtherScore(rest);
    }
    // Nothing was changed, so there is no closing effect to show.
    if (converted <= 0) {
        if (fn)
            fn();
        return;
    }
    CommonUtil::Delay(
        this,
        [this, fn] {
            auto done = [fn](engine::Node*) {
                if (fn)
                    fn();
            };
            if (MainWnd* wnd = getMainWnd())
                wnd->playMoveBonusComplete(done);
            else
                done(nullptr);
        },
        0.3f);
}

// Sets off all special pieces and starts over when that move has ended, since chains and refill
// can leave new ones. Only a board without any lets the continuation run.
void PomuMatrix::deleteResidualSuperPomu(const Continuation& fn)
{
    std::vector<PomuBase*> pieces;
    for (PomuCell* c : _cellList)
        if (c->getPomu() != nullptr && c->getPomu()->isSuperPomu())
            pieces.push_back(c->getPomu());
    if (pieces.empty()) {
        if (fn)
            fn();
        return;
    }
    deletePomuGroup(pieces, [this, fn] { deleteResidualSuperPomu(fn); }, false);
}

void PomuMatrix::addRemainingEventDramPartyPoint()
{
    if (!play()->getDrumPartyFlag())
        return;
    for (PomuCell* c : getDrumGimmickList())
        c->getPomu()->setRemainingDramPartyPending(true);
}

// --- removal and turn checks -----------------------------------------------------------------------------------

void PomuMatrix::gimmickRemove(const Continuation& fn)
{
    // Counted as in postProcessingGimmick: one for the step itself, one for each gimmick that is
    // leaving.
    _removeWaitCount = 1;
    auto done = [this, fn] {
        if (--_removeWaitCount == 0 && fn)
            fn();
    };
    // Each couple names the gimmick to remove and the mission target that keeps it on the board.
    // When nothing of that target is left to do, its gimmicks go.
    static const GimmickId CUPS[][2] = {{1991, 1901}, {5152, 5151}, {3791, 3701}};
    for (const auto& cup : CUPS) {
        const std::vector<PomuCell*> cells = getInnerGimmickList(cup[0]);
        if (cells.empty() || play()->getMissionResidualCount(cup[1], -1) > 0)
            continue;
        for (PomuCell* c : cells) {
            ++_removeWaitCount;
            // The running count doubles as the place in the order, so several of them leave one
            // after another.
            c->getInnerGimmick()->removeGimmick(done, _removeWaitCount);
        }
    }
    for (PomuCell* c : getOuterGimmickList(4901)) {
        auto* inlet = dynamic_cast<PomuGimmickGulpColaIn*>(c->getOuterGimmick());
        PomuBase* occupant = c->getInner();
        // An inlet swallows what came to rest under it, if it can take that kind. The move waits
        // for the swallowing, since the cell is empty afterwards and the refill has to see it.
        if (inlet == nullptr || !inlet->isPossibleDelete(occupant))
            continue;
        ++_removeWaitCount;
        inlet->gulp();
        occupant->playGulpColaIn(done);
    }
    done();
}

// Tells whether a switch was hit in this move. The optional count tells the caller whether there
// are any switches at all.
bool PomuMatrix::isTurnSwitchGimmick(int* count) const
{
    const std::vector<PomuCell*> switches = getTurnSwitchGimmickList();
    if (count != nullptr)
        *count = static_cast<int>(switches.size());
    return std::any_of(switches.begin(), switches.end(), [](PomuCell* c) {
        const auto* s = dynamic_cast<const PomuGimmickTurnSwitch*>(c->getInnerGimmick());
        return s != nullptr && s->isFired();
    });
}

// Switches take precedence over the stage's rule: with a switch on the board only one that was hit
// turns it. The stage's turn mode counts only when there are none.
bool PomuMatrix::isTurn() const
{
    int switches = 0;
    if (isTurnSwitchGimmick(&switches))
        return true;
    if (switches > 0)
        return false;
    return play()->getTurnMode() == 1;
}

// --- turn-around -----------------------------------------------------------------------------------------------

void PomuMatrix::pomuTurnAroundOnManual()
{
    // A turn by hand costs a tap like any move, and the goal counter starts over with it.
    GameData* data = play();
    data->registTap();
    _goalPomulingCount = 0;
    if (PuzzleHeaderUI* header = getHeaderUI())
        header->setTapCount(data->getResidualTapCount());
    _gameStatus = GAME_STATUS_MOVE;
    pomuTurnAround([this] { checkGameEnd(nullptr); });
}

// Flips the direction of flow and turns every object. The refill towards the new side begins when
// all cells have reported.
void PomuMatrix::pomuTurnAround(const Continuation& fn)
{
    stopIdleHint();
    // From a waiting board the turn gets a status of its own, so no tap comes in between. During a
    // move or an item the status stays, because the chain that follows depends on it.
    if ((_gameStatus == GAME_STATUS_WAIT || _gameStatus == GAME_STATUS_TUTORIAL) && !isDeletePending())
        _gameStatus = GAME_STATUS_TURN;
    _turnedCellCount = 0;
    _turnAroundCallback = fn;
    GameManager* gm = GameManager::getInstance();
    gm->setTurnedAround(gm->getTurnedAround() != 0 ? 0 : 1);
    // A copy: a cell that finishes at once may start the refill, which changes what cells hold.
    const std::vector<PomuCell*> cells = _cellList;
    for (PomuCell* c : cells) {
        PomuGimmick* outer = c->getOuterGimmick();
        // Covers turn along without being counted. The cell reports once, through its piece, its
        // inner gimmick or directly.
        if (outer != nullptr && outer->isTurnGimmick())
            outer->turnAround(nullptr);
        PomuBase* piece = c->getPomu();
        PomuGimmick* inner = c->getInnerGimmick();
        // Each cell must report exactly once. One that holds nothing to turn does so right away,
        // else the count would never reach the number of cells and the refill would never begin.
        if (piece != nullptr && piece->isMovable())
            piece->turnAround([this] { onCompletePomuTurnAround(); });
        else if (inner != nullptr && inner->isDeletable(nullptr) && inner->isTurnGimmick() && !inner->isCallbackPending())
            inner->turnAround([this] { onCompletePomuTurnAround(); });
        else
            onCompletePomuTurnAround();
    }
    if (PuzzleHeaderUI* header = getHeaderUI())
        header->turnMissionPomu();
    if (_mainGoalCell != nullptr)
        _mainGoalCell->turnAroundGoaledPomulingPomu();
    for (PomuCell* c : getTurnSwitchGimmickList()) {
        auto* s = dynamic_cast<PomuGimmickTurnSwitch*>(c->getInnerGimmick());
        if (s == nullptr || !s->isFired())
            continue;
        // The switch resets beside the refill; the refresh that follows keeps its own count.
        s->playInit(nullptr);
    }
    AudioManager::getInstance()->playSE(21);
}

void PomuMatrix::onCompletePomuTurnAround()
{
    ++_turnedCellCount;
    // The last cell to report starts the refill.
    if (_turnedCellCount != _cellList.size())
        return;
    Continuation fn = _turnAroundCallback;
    pomuFill(fn);
}

// --- rainbow changes -------------------------------------------------------------------------------------------

void PomuMatrix::changeLineByRainbow(const Continuation& fn, int pomuId) { changeByRainbow(fn, pomuId, true); }

void PomuMatrix::changeCircleByRainbow(const Continuation& fn, int pomuId) { changeByRainbow(fn, pomuId, false); }

// Turns all pieces of a kind into lines or circles before they are set off together. The cells
// stay in _rainbowCellList for the firing afterwards. Without any such piece the continuation runs
// at once.
void PomuMatrix::changeByRainbow(const Continuation& fn, int pomuId, bool line)
{
    _rainbowCellList.clear();
    for (PomuCell* c : _cellList)
        if (c->getPomu() != nullptr && c->getPomu()->isEqualNormalPomuId(pomuId))
            _rainbowCellList.push_back(c);
    if (_rainbowCellList.empty()) {
        if (fn)
            fn();
        return;
    }
    // Counted before the change, as the pieces lose their ordinary id. The log waits in a member
    // until the firing is scored.
    engine::RefPtr<PomuGroup> g = PomuGroup::create();
    for (PomuCell* c : _rainbowCellList)
        g->add(c);
    PomuCountMap map;
    g->aggregateToMapForRainbowChange(map);
    _rainbowDeleteLog.reset(map.makeDeleteLogWithoutScore(1, pomuId));
    // The change sweeps over the board by the sum of the indexes, and on a tie the larger x goes
    // first: (2, 1) comes before (3, 1), and (3, 1) before (1, 3).
    std::stable_sort(_rainbowCellList.begin(), _rainbowCellList.end(), [](const PomuCell* a, const PomuCell* b) {
        const int sa = a->getIndex().x + a->getIndex().y, sb = b->getIndex().x + b->getIndex().y;
        if (sa != sb)
            return sa < sb;
        return a->getIndex().x > b->getIndex().x;
    });
    const std::vector<PomuCell*> cells = _rainbowCellList;
    int order = 0;
    // Each piece starts three frames' worth of order after the one before. The continuation hangs
    // on the last, which starts latest.
    for (size_t i = 0; i < cells.size(); ++i, order += 3) {
        PomuCell* c = cells[i];
        const Continuation next = i + 1 == cells.size() ? fn : Continuation();
        PomuGimmick* g = c->getInnerGimmick() != nullptr ? c->getInnerGimmick() : c->getOuterGimmick();
        // A cover that blocks the piece uses up the change: it goes and the piece beneath stays
        // ordinary. The protect flag then keeps the cell out of the firing.
        if (g != nullptr && g->isBlocking() && !g->isBlockingButDeletable()) {
            g->deleteGimmick(next, order);
            c->setProtectFlag(true);
            continue;
        }
        const GimmickId kind = line ? (CommonUtil::RandomBool() ? 10003 : 10002) : 10001;
        c->getPomu()->changePomuByRainbow(next, kind, order);
    }
}

void PomuMatrix::deleteSuperPomuRainbow(const std::vector<PomuCell*>& cells, PomuBase* piece)
{
    std::vector<PomuBase*> pieces;
    // The merged piece goes first, so its cell starts the scan and gives the move its id. It is
    // left out of the loop, as it would otherwise be set off twice.
    if (piece != nullptr)
        pieces.push_back(piece);
    for (PomuCell* c : cells)
        if (c->getPomu() != nullptr && c->getPomu()->isSuperPomu() && c->getPomu() != piece)
            pieces.push_back(c->getPomu());
    deletePomuGroup(pieces, nullptr, false);
}

// --- refill ----------------------------------------------------------------------------------------------------

int PomuMatrix::countAddGimmickGroup(int group, int pomuId, const std::vector<FillPomu>& made) const
{
    // Counts what the limit of a refill row applies to: for group 1 the pieces of one kind, for
    // the others the gimmicks of the group. Entries already made for this refill count too, so one
    // refill cannot go over the limit.
    int n = 0;
    if (group == 1) {
        for (PomuCell* c : _cellList)
            if (c->getPomu() != nullptr && c->getPomu()->getPomuId() == pomuId)
                ++n;
        for (const FillPomu& e : made)
            if (e.gimmickId == 1 && e.pomuId == pomuId)
                ++n;
        return n;
    }
    // A gimmick covering several cells counts once.
    std::vector<const PomuGimmick*> seen;
    for (PomuCell* c : _cellList)
        for (const PomuGimmick* g : {c->getOuterGimmick(), c->getInnerGimmick()})
            if (g != nullptr && GimmickInfo::getStageAddGimmickGroup(g->getGimmickId()) == group
                && std::find(seen.begin(), seen.end(), g) == seen.end())
                seen.push_back(g);
    n = static_cast<int>(seen.size());
    for (const FillPomu& e : made)
        if (GimmickInfo::getStageAddGimmickGroup(e.gimmickId) == group)
            ++n;
    return n;
}

// Decides in advance what will come in, one entry per open cell. The number is only an estimate:
// if the refill needs more, getFillPomu supplies ordinary pieces.
void PomuMatrix::makeFillPomuList()
{
    int n = 0;
    for (PomuCell* c : _cellList)
        if (c->isFillable() && !c->isGoalTypeCell())
            ++n;
    clearFillPomuList();
    std::vector<FillPomu> made;
    made.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        FillPomu entry{1, stageInfo()->getRandomLottedPomuId(), 0};
        if (_gameStatus != GAME_STATUS_CLEAR && !_addGimmickRows.empty()) {
            if (_addGimmickRows.size() >= 2) {
                std::mt19937 gen = engine::forkRandomEngine();
                std::shuffle(_addGimmickRows.begin(), _addGimmickRows.end(), gen);
            }
            // A draw by weight out of 100. With rows of weight 10 and 20, draws 0 to 9 pick the
            // first, 10 to 29 the second, and from 30 on the entry stays an ordinary piece. The
            // row order matters only if the weights add up to more than 100, which is why they are
            // shuffled.
            const int r = engine::random() % 100;
            const StageAddGimmickMast* picked = nullptr;
            int sum = 0;
            for (const StageAddGimmickMast* row : _addGimmickRows) {
                sum += row->addWeight;
                if (sum > r) {
                    picked = row;
                    break;
                }
            }
            if (picked != nullptr) {
                bool limited = false;
                // Rows with a limit place nothing more once it is reached; the entry then stays
                // ordinary. A limit of 0 means none.
                if (picked->limitCount > 0) {
                    const int group = GimmickInfo::getStageAddGimmickGroup(picked->gimmickId);
                    const int kind = group == 1 ? stageInfo()->getLottedPomuId(picked->pomuIndex) : 0;
                    limited = countAddGimmickGroup(group, kind, made) >= picked->limitCount;
                }
                if (!limited)
                    entry = {picked->gimmickId, stageInfo()->getLottedPomuId(picked->pomuIndex), picked->value};
            }
        }
        made.push_back(entry);
    }
    // Limited gimmicks would otherwise gather at the front, where the limit is not yet reached.
    if (made.size() >= 2) {
        std::mt19937 gen = engine::forkRandomEngine();
        std::shuffle(made.begin(), made.end(), gen);
    }
    // The bonus that found no cell in the opening comes in as the very first entry, after the
    // shuffling, and only once.
    if (_balloonBonusSkipped) {
        made.insert(made.begin(), FillPomu{900 + EventInfo::getInstance()->getBalloonBonusCount(), 0, 0});
        _balloonBonusSkipped = false;
    }
    for (const FillPomu& e : made)
        _fillPomuList.push_back(std::make_unique<FillPomu>(e));
}

// Returns the next entry and moves on only if asked. The pointer leads into the list or to a
// member that the next call may overwrite, so callers copy the entry.
const PomuMatrix::FillPomu* PomuMatrix::getFillPomu(bool advance)
{
    if (_fillPomuIndex < _fillPomuList.size()) {
        FillPomu* entry = _fillPomuList[_fillPomuIndex].get();
        if (advance)
            ++_fillPomuIndex;
        // While a skill fixes the colour, ordinary entries take the fixed kind. Looking ahead
        // already shows it, but only taking an entry uses up one of the fixed number.
        if (_fillFixCount >= 1 && entry->gimmickId == 1) {
            entry->pomuId = _fillFixPomuId;
            if (advance) {
                --_fillFixCount;
                EventManager::dispatchPlaySkillFillPomuFixNumEvent(_fillFixPomuId, _fillFixCount, true);
            }
        }
        return entry;
    }
    _spentFillPomu = FillPomu{1, stageInfo()->getRandomLottedPomuId(), 0};
    return &_spentFillPomu;
}

void PomuMatrix::pomuFillAfterTap(const Continuation& fn)
{
    // Marks this refill as part of a move. pomuFillCell then flags the pieces it moves, and the
    // propeller step leaves those alone. The mark falls at the end of the move.
    _isFillAfterTap = true;
    pomuFill(fn);
}

// Each refill makes its own list and clears the warp routes before and after, so no route of an
// earlier one is followed.
void PomuMatrix::pomuFill(const Continuation& fn)
{
    makeFillPomuList();
    PomuFillWarpManager::getInstance()->clear();
    pomuFillProc([fn] {
        PomuFillWarpManager::getInstance()->clear();
        if (fn)
            fn();
    });
}

namespace {

// Two halves that become one object, such as orange and banana. It does not matter which of them
// stands and which arrives, so both ways are tried.
bool pairHalves(const PomuCell* cell, const PomuCell* source)
{
    auto halves = [](const PomuCell* a, const PomuCell* b) {
        return (a->hasOrange() && b->hasBanana()) || (a->hasIchigo() && b->hasDaifuku()) || (a->hasAnko() && b->hasMochi())
            || (a->hasSakuramochiLeafless() && b->hasSakuraLeaves());
    };
    return halves(cell, source) || halves(source, cell);
}

} // namespace

// One pass of the refill: starts every move that is possible now, waits for all of them and begins
// again. The pass in which nothing starts ends the refill, so pieces can go a long way in several
// steps.
void PomuMatrix::pomuFillProc(const Continuation& fn)
{
    // The sweep counts as one fill of its own until it has started every fill, so a fill that ends at once
    // cannot end the pass early.
    _fillStartCount = 1;
    _fillEndCount = 0;
    _fillStartedFlag = false;
    auto passDone = [this, fn] {
        // Each fill reports here exactly once. When as many have ended as were started, the next
        // pass begins or the refill is over.
        ++_fillEndCount;
        if (_fillEndCount != _fillStartCount)
            return;
        if (_fillStartedFlag) {
            pomuFillProc(fn);
            return;
        }
        refreshGroup();
        if (fn)
            fn();
    };
    std::vector<PomuCell*> sorted = _cellList;
    const bool turned = GameManager::getInstance()->getTurnedAround() != 0;
    // Pieces flow towards lower indexes, so the cells at that end come first, by x and then y, or
    // the other way round on a turned board. A cell filled from its neighbour thus frees that
    // neighbour for the next in the row.
    std::stable_sort(sorted.begin(), sorted.end(), [turned](const PomuCell* a, const PomuCell* b) {
        const int a1 = turned ? a->getIndex().y : a->getIndex().x, b1 = turned ? b->getIndex().y : b->getIndex().x;
        const int a2 = turned ? a->getIndex().x : a->getIndex().y, b2 = turned ? b->getIndex().x : b->getIndex().y;
        return a1 != b1 ? a1 < b1 : a2 < b2;
    });
    std::vector<PomuCell*> used;
    std::map<PomuCell*, size_t> routes;
    auto isUsed = [&used](PomuCell* c) { return std::find(used.begin(), used.end(), c) != used.end(); };
    // The sweep is repeated, because a fill can open its source after that cell has been looked
    // at. It ends with a round that starts nothing.
    for (bool filled = true; filled;) {
        filled = false;
        for (PomuCell* cell : sorted) {
            // Each cell is filled once per pass. What arrives must come to rest before the cell is
            // asked again.
            if (isUsed(cell))
                continue;
            PomuCell* source = nullptr;
            PomuCell* springOut = nullptr;
            PomuCell* entry = nullptr;
            std::vector<PomuCell*> warps;
            // Beside the answer the cell reports where the filling comes from: a source cell, the
            // warps on the way, a cell to spring out of, or the entry for something that does not
            // move by itself.
            if (!cell->isFillable(&source, warps, &springOut, &entry))
                continue;
            // A gimmick that does not move enters at the last cell before the edge; a hole there holds nothing,
            // so it takes the emptied cell itself.
            if (entry != nullptr && entry->hasHole())
                entry = nullptr;
            PomuFillWarpManager::getInstance()->setRoutingWarpInCell(cell, warps);
            routes[cell] = warps.size();
            ++_fillStartCount;
            _fillStartedFlag = true;
            filled = true;
            // The special arrivals are tried before the plain move, the goal first. Each of them
            // consumes what arrives or joins it with what stands there; only what fits none of
            // them simply moves in.
            if (source != nullptr && cell->getGoalPlayer() != nullptr) {
                ++_goalPomulingCount;
                pomuFillGoal(source, cell, passDone);
            } else if (source != nullptr && cell->hasJuicer() && source->hasFruits()) {
                pomuFillJuicer(source, cell, passDone);
            } else if (source != nullptr && cell->hasSweetTea() && source->hasSugarCube()) {
                pomuFillSweetTea(source, cell, passDone);
            } else if (source != nullptr && cell->hasHotCakePlate() && source->hasHotCakeMaterial()) {
                pomuFillHotCakePlate(source, cell, passDone);
            } else if (source != nullptr && cell->hasDorayakiPortraitMaker() && source->hasDorayaki()) {
                pomuFillDorayakiPortraitMaker(source, cell, passDone);
            } else if (source != nullptr && cell->hasMixJuicer() && source->hasFruitBasket()) {
                pomuFillJuicer(source, cell, passDone);
            } else if (source != nullptr && pairHalves(cell, source)) {
                pomuFillMutualDest(source, cell, passDone);
            } else if (source != nullptr && cell->hasEmptyAssortmentCookieCan() && source->hasCookie()) {
                pomuAssortmentCookieCan(source, cell, passDone);
            } else if (cell->hasGulpColaIn() && !cell->hasInner()
                       && cell->getGimmickGulpColaIn()->isPossibleGulp(source != nullptr ? source->getInner()
                                                                                         : nullptr)) {
                pomuFillGulpColaIn(source, cell, passDone);
            } else if (entry != nullptr) {
                // A start delay in frames: 20 plus 8 for each step between entry and cell, so
                // three steps give 44. Each cell of this pass that was filled through a warp adds
                // 22 more.
                int delay = 20 + 8 * (std::abs(cell->getIndex().x - entry->getIndex().x)
                                      + std::abs(cell->getIndex().y - entry->getIndex().y));
                for (PomuCell* u : used)
                    if (routes[u] > 0)
                        delay += 22;
                pomuFillCell(source, entry, springOut, passDone, delay);
            } else {
                pomuFillCell(source, cell, springOut, passDone, 0);
            }
            // The source is not listed, so it can be filled in the same pass. The entry is,
            // because something now stands there.
            used.push_back(cell);
            if (entry != nullptr)
                used.push_back(entry);
        }
    }
    if (_fillStartedFlag) {
        AudioManager::getInstance()->playSE(20);
        // Gives back the sweep's own count. If all fills ended at once, this starts the next pass.
        passDone();
        return;
    }
    // Nothing moved: one frame later the refill ends, unless the boss fell in it.
    CommonUtil::DelayFrame(
        this,
        [this, fn] {
            refreshGroup();
            PomuBoss* boss = getBoss();
            // Something that arrived in this refill may have used up the boss's last hit points.
            // It is removed then, and the continuation waits in the callback member until that
            // chain has run through to the refill again.
            if (boss != nullptr && boss->getHitPoint() < 1) {
                _afterDeleteCallback = fn;
                boss->deleteFromCell([this] { onCompleteDeletePomuGroup(); }, 0, false, 3);
                return;
            }
            if (fn)
                fn();
        },
        1);
}

// The plain fill: moves the content of the source, or takes the next entry of the list if there is
// no source. Each way out runs the continuation once, because the pass counts on it.
void PomuMatrix::pomuFillCell(PomuCell* source, PomuCell* dest, PomuCell* springOut, const Continuation& fn,
                              int delayFrames)
{
    // The piece at rest beyond the destination is passed on to the movement as the one that is run
    // into. It must really be a neighbour, since the back direction can lead further away; ids 11
    // and 21 are left out.
    PomuCell* back = dest->getBackDirection();
    PomuBase* behind = nullptr;
    if (back != nullptr && dest->isNeighboring(back) && back->getPomu() != nullptr
        && !isPomulingId(back->getPomu()->getGimmickId()))
        behind = back->getPomu();
    if (source != nullptr) {
        PomuBase* moved = nullptr;
        if (source->getPomu() != nullptr) {
            moved = source->getPomu();
            source->movePomu(dest);
        } else if (source->getInnerGimmick() != nullptr) {
            moved = source->getInnerGimmick();
            source->moveGimmick(dest);
        }
        // A source that turned out empty must not leave the pass waiting.
        if (moved == nullptr) {
            if (fn)
                fn();
            return;
        }
        if (_isFillAfterTap)
            moved->setFillMovedFlg(true);
        // Remembered until the end of the move, so that a propeller piece which has just moved
        // does not move once more.
        moved->move(behind, fn);
        return;
    }
    const FillPomu entry = *getFillPomu(true);
    // An entry that springs out is created in the cell it comes from and not in the destination; a
    // later pass carries it on from there.
    PomuCell* at = springOut != nullptr ? springOut : dest;
    PomuBase* made = add(at, entry.gimmickId, entry.pomuId, entry.value);
    if (made == nullptr) {
        if (fn)
            fn();
        return;
    }
    if (springOut != nullptr)
        made->springOut(behind, fn);
    else
        made->fillIn(behind, fn, delayFrames);
}

// Pays the bonus for something that reached its destination. In a boss game it becomes damage
// instead, and only if the destination is one of the cells where the boss can be hit; no points
// are logged then.
void PomuMatrix::destinationBonus(PomuCell* dest, int bonus, void (*show)(int, const engine::Vec2&), bool logJuice,
                                  int juiceId)
{
    if (play()->isBossMode()) {
        PomuBoss* boss = getBoss();
        if (boss == nullptr || !_bossCell->existBoss())
            return;
        const std::vector<PomuCell*> hits = boss->getHitCellList();
        if (std::find(hits.begin(), hits.end(), dest) == hits.end())
            return;
        boss->playDamage();
        boss->setHitPoint(boss->getHitPoint() - bonus);
        show(bonus, getBossPos());
        return;
    }
    show(bonus, dest->getIndex().getPosition());
    if (logJuice)
        addJuicerGoalLog(bonus, juiceId);
}

namespace {

int juiceReward()
{
    const GameData* data = play();
    // 500 for each tap left, counted as at least one: 7 taps give 3500, and the last tap still
    // gives 500.
    return std::max(data->getTapLimit() - data->getUseTapCount(), 1) * 500;
}

void showJuicer(int points, const engine::Vec2& at)
{
    PuzzleScoreAnimeManager::getInstance()->playGoalJuicerBonus(points, at);
}

void showSweetTea(int points, const engine::Vec2& at)
{
    PuzzleScoreAnimeManager::getInstance()->playGoalSweetTeaBonus(points, at);
}

void showHotCakePlate(int points, const engine::Vec2& at)
{
    PuzzleScoreAnimeManager::getInstance()->playGoalHotCakePlateBonus(points, at);
}

} // namespace

// Brings a piece of id 11 or 21 home. The slot changes hands first and the piece flies after it;
// points, mission count and the goal's own animation follow on arrival.
void PomuMatrix::pomuFillGoal(PomuCell* source, PomuCell* dest, const Continuation& fn)
{
    Pomu* piece = source->getPomu();
    if (piece == nullptr) {
        if (fn)
            fn();
        return;
    }
    source->movePomu(dest);
    engine::RefPtr<Pomu> keep(piece);
    piece->move(nullptr, [this, keep, dest, fn] {
        Pomu* p = keep.get();
        GameData* data = play();
        const int taps = std::max(data->getTapLimit() - data->getUseTapCount(), 1);
        // Piece score times taps left times 10, doubled for each further goal of the move. A score
        // of 100 with 5 taps left and the counter at 3 gives 100 * 5 * 10 * 4 = 20000.
        const int points =
            static_cast<int>(p->getPomuScore() * taps * 10 * std::pow(2.0, std::max(_goalPomulingCount - 1, 0)));
        PuzzleScoreAnimeManager::getInstance()->playGoalPomulingPomuBonus(
            points, p->getPosition() + p->getMainPlayer()->getPosition());
        addPomulingPomuGoalLog(p->getGimmickId(), p->getPomuId(), points);
        data->decrementPomulingPomuTypeCount(p->getGimmickId(), p->getPomuId());
        if (PuzzleHeaderUI* header = getHeaderUI())
            header->goalPomulingPomu(p->getGimmickId(), p->getPomuId());
        const int pomuId = p->getPomuId();
        PomuCell* goal = _mainGoalCell != nullptr ? _mainGoalCell : dest;
        goal->goalPomulingPomu(pomuId, [this, goal, fn] {
            // With the last mission of this type done, the goal itself leaves. The member is
            // cleared first, so nothing reaches for a goal that is on its way out.
            if (play()->checkPomulingPomuTypeClear()) {
                if (_mainGoalCell == goal)
                    _mainGoalCell = nullptr;
                goal->ascendPomulingPomu(fn);
                return;
            }
            if (fn)
                fn();
        });
        // The piece is taken out of the cell, so the goal is open for the next one. The reference
        // held by the lambda keeps it valid until here.
        p->removeFromCell();
        scoreCount()->addGoalScore(pomuId, points);
        if (_goalPomulingCount > 1)
            scoreCount()->setGoalPomuContinuous();
    });
}

// Moves a fruit into a juicer. The slots change at once, and the juicer's closing animation
// carries the continuation, while the fruit disappears beside it.
void PomuMatrix::pomuFillJuicer(PomuCell* source, PomuCell* dest, const Continuation& fn)
{
    PomuGimmick* fruit = source->getInnerGimmick();
    if (fruit == nullptr) {
        if (fn)
            fn();
        return;
    }
    fruit->resetPosition();
    source->moveGimmick(dest);
    // Raised so far that the fruit is drawn over everything it passes.
    fruit->updateLocalZOrder(15000);
    fruit->setFillMovedFlg(true);
    engine::RefPtr<PomuGimmick> keep(fruit);
    fruit->move(nullptr, [this, keep, dest, fn] {
        PomuGimmick* juicer = dest->getOuterGimmick();
        // The juicer may be gone by the time the fruit arrives; the id is then -1.
        const int juiceId = juicer != nullptr ? GimmickInfo::getJuiceGimmickId(juicer->getGimmickId()) : -1;
        destinationBonus(dest, juiceReward(), showJuicer, true, juiceId);
        play()->decrementGimmickCount(juiceId);
        // A juicer that is already closing will not report again, so the continuation runs
        // directly and the pass does not hang.
        if (juicer == nullptr || juicer->isCallbackPending()) {
            if (fn)
                fn();
        } else {
            juicer->deleteGimmick(fn, 0);
        }
        keep->deleteGimmick(nullptr, 0);
    });
}

// The same course as for the juicer, for sugar and tea. No juice is logged and no mission is
// counted here; the cube dissolves instead of being deleted.
void PomuMatrix::pomuFillSweetTea(PomuCell* source, PomuCell* dest, const Continuation& fn)
{
    PomuGimmick* sugar = source->getInnerGimmick();
    if (sugar == nullptr) {
        if (fn)
            fn();
        return;
    }
    sugar->resetPosition();
    source->moveGimmick(dest);
    sugar->setFillMovedFlg(true);
    engine::RefPtr<PomuGimmick> keep(sugar);
    sugar->move(nullptr, [this, keep, dest, fn] {
        destinationBonus(dest, juiceReward(), showSweetTea, false, 0);
        PomuGimmick* tea = dest->getOuterGimmick();
        if (tea == nullptr || tea->isCallbackPending()) {
            if (fn)
                fn();
            return;
        }
        tea->deleteGimmick(fn, 0);
        if (auto* cube = dynamic_cast<PomuGimmickSugarCube*>(keep.get()))
            cube->dissolveAnimation(nullptr);
    });
}

// Also serves the portrait maker, which behaves in the same way. The plate's deletion carries the
// continuation and the material plays its own action beside it.
void PomuMatrix::pomuFillHotCakePlate(PomuCell* source, PomuCell* dest, const Continuation& fn)
{
    PomuGimmick* material = source->getInnerGimmick();
    if (material == nullptr) {
        if (fn)
            fn();
        return;
    }
    material->resetPosition();
    source->moveGimmick(dest);
    material->setFillMovedFlg(true);
    engine::RefPtr<PomuGimmick> keep(material);
    material->move(nullptr, [this, keep, dest, fn] {
        destinationBonus(dest, juiceReward(), showHotCakePlate, false, 0);
        PomuGimmick* plate = dest->getOuterGimmick();
        if (plate == nullptr || plate->isCallbackPending()) {
            if (fn)
                fn();
            return;
        }
        plate->deleteGimmick(fn, 0);
        keep->actionAnimation(nullptr);
    });
}

void PomuMatrix::pomuFillDorayakiPortraitMaker(PomuCell* source, PomuCell* dest, const Continuation& fn)
{
    pomuFillHotCakePlate(source, dest, fn);
}

// Joins two halves of which one already stands in the cell. Both are inner gimmicks, so the slots
// have to be shifted round to hold them at the same time.
void PomuMatrix::pomuFillMutualDest(PomuCell* source, PomuCell* dest, const Continuation& fn)
{
    PomuGimmick* arriving = source->getInnerGimmick();
    if (arriving == nullptr) {
        if (fn)
            fn();
        return;
    }
    // The standing half waits in the outer slot while the arriving half moves through the inner slot.
    dest->swapOuterWorkGimmick();
    // A real cover has just gone into the work slot, so the outer slot is free for the standing
    // half and the inner slot for the arriving one. The closing swap brings the cover back.
    dest->swapOuterInnerGimmick();
    arriving->resetPosition();
    source->moveGimmick(dest);
    arriving->setFillMovedFlg(true);
    engine::RefPtr<PomuGimmick> keep(arriving);
    // Every way out goes through this, because the cover would otherwise stay in the work slot.
    const Continuation done = [dest, fn] {
        dest->swapOuterWorkGimmick();
        if (fn)
            fn();
    };
    arriving->move(nullptr, [this, keep, dest, done] {
        destinationBonus(dest, juiceReward(), showHotCakePlate, false, 0);
        PomuGimmick* standing = dest->getOuterGimmick();
        if (standing == nullptr || standing->isCallbackPending()) {
            done();
            return;
        }
        engine::RefPtr<PomuGimmick> stand(standing);
        // The standing half is told which half came and then closes the pair. Both are kept by
        // reference until that animation has ended.
        keep->actionAnimation([keep, stand, done] {
            stand->setFlg(keep->getGimmickId());
            stand->deleteGimmick(done, 0);
        });
    });
    // The arriving half is drawn in the destination but no longer held by its inner slot.
    dest->setInnerGimmick(nullptr);
}

void PomuMatrix::pomuAssortmentCookieCan(PomuCell* source, PomuCell* dest, const Continuation& fn)
{
    auto* cookie = dynamic_cast<PomuGimmickCookie*>(source->getInnerGimmick());
    auto* can = dynamic_cast<PomuGimmickAssortmentCookieCan*>(dest->getInnerGimmick());
    // If the two are not what they were taken for, the piece moves like any other. It must not
    // stop here, as the pass waits for its end.
    if (cookie == nullptr || can == nullptr) {
        pomuFillCell(source, dest, nullptr, fn, 0);
        return;
    }
    cookie->resetPosition();
    // The can steps aside into the work slot while the cookie moves in, then comes back.
    dest->swapInnerWorkGimmick();
    source->moveGimmick(dest);
    cookie->setFillMovedFlg(true);
    engine::RefPtr<PomuGimmickCookie> keep(cookie);
    engine::RefPtr<PomuGimmickAssortmentCookieCan> keepCan(can);
    cookie->move(nullptr, [keep, keepCan, fn] {
        keep->fillCanAnimation([keepCan, fn] {
            keepCan->updateCookie();
            if (fn)
                fn();
        });
    });
    dest->swapInnerWorkGimmick();
    // The count is raised at once, so a second cookie in the next pass finds the right state,
    // while the picture changes only when the flight has ended.
    can->assortment(cookie->getCookieCount());
}

// Lets something flow into an inlet, either from another cell or straight from the refill list,
// and has it swallowed on arrival.
void PomuMatrix::pomuFillGulpColaIn(PomuCell* source, PomuCell* dest, const Continuation& fn)
{
    auto* inlet = dynamic_cast<PomuGimmickGulpColaIn*>(dest->getGimmickGulpColaIn());
    if (inlet == nullptr) {
        if (fn)
            fn();
        return;
    }
    engine::RefPtr<PomuGimmickGulpColaIn> keepInlet(inlet);
    auto arrive = [keepInlet, fn](PomuBase* object) {
        // Asked again on arrival, because other objects may have filled the inlet during the
        // flight. What no longer fits simply stays in the cell.
        if (object->isCallbackPending() || !keepInlet->isPossibleDelete(object)) {
            if (fn)
                fn();
            return;
        }
        keepInlet->gulp();
        object->playGulpColaIn(fn);
    };
    if (source == nullptr) {
        const FillPomu entry = *getFillPomu(true);
        PomuBase* made = add(dest, entry.gimmickId, entry.pomuId, entry.value);
        if (made == nullptr) {
            if (fn)
                fn();
            return;
        }
        engine::RefPtr<PomuBase> keep(made);
        made->fillIn(nullptr, [keep, arrive] { arrive(keep.get()); }, 0);
        return;
    }
    // Whatever the source holds moves over. The object moved last is the one that is animated and
    // whose arrival ends the fill.
    PomuBase* last = nullptr;
    if (PomuGimmick* g = source->getInnerGimmick()) {
        g->resetPosition();
        source->moveGimmick(dest);
        last = g;
    }
    if (Pomu* p = source->getPomu()) {
        p->resetPosition();
        source->movePomu(dest);
        last = p;
    }
    if (last == nullptr) {
        if (fn)
            fn();
        return;
    }
    last->updateLocalZOrder(15000);
    last->setFillMovedFlg(true);
    engine::RefPtr<PomuBase> keep(last);
    last->move(nullptr, [keep, arrive] { arrive(keep.get()); });
}

// --- the dead-end shuffle --------------------------------------------------------------------------------------

void PomuMatrix::shufflePomu(const Continuation& fn)
{
    PuzzleHeaderUI* header = getHeaderUI();
    // The second dead end in one move. Shuffling has already failed to help, so the stage is lost.
    // The continuation is not run: the move ends with the failure.
    if (_shuffledInMove) {
        auto fail = [this] { playStageFail(END_FAILED_DEAD_END); };
        if (header != nullptr)
            header->playPerfectDeadEndText(fail);
        else
            fail();
        return;
    }
    // Set before the shuffle starts, so that a shuffle which leads to another dead end is
    // recognised. The next tap takes it back.
    _shuffledInMove = true;
    if (header != nullptr)
        header->playShuffleText();
    CommonUtil::Delay(this, [this, fn] { shufflePomuProc(fn); }, 1.0f);
}

// Redistributes ordinary pieces and movable gimmicks over their own cells in such a way that at
// least one pair lies side by side. If this cannot be done, one piece is recoloured, and as a last
// resort the board is laid anew.
void PomuMatrix::shufflePomuProc(const Continuation& fn)
{
    std::vector<PomuCell*> cells;
    std::vector<PomuBase*> objects;
    PomuBase* first = nullptr;
    PomuBase* second = nullptr;
    for (PomuCell* c : _cellList) {
        Pomu* p = c->getPomu();
        // Only ordinary pieces take part among the pieces: any other kind would land in the gimmick slot.
        if (p != nullptr && p->getGimmickId() == 1 && p->isDeletable(nullptr)) {
            // Looks for two pieces of the same kind while collecting: the first one that matches
            // an earlier piece gives the pair.
            if (first == nullptr) {
                for (PomuBase* o : objects)
                    if (o->isEqualNormalPomuId(p->getPomuId())) {
                        first = p;
                        second = o;
                        break;
                    }
            }
            cells.push_back(c);
            objects.push_back(p);
        }
        PomuGimmick* g = c->getInnerGimmick();
        if (g != nullptr && g->isShuffleable()) {
            cells.push_back(c);
            objects.push_back(g);
        }
    }
    std::mt19937 gen = engine::forkRandomEngine();
    std::shuffle(cells.begin(), cells.end(), gen);

    engine::RefPtr<PomuGroup> group;
    if (first != nullptr) {
        // The cells are already in random order, so the first two neighbours found are a random
        // place for the pair. Both inner slots are emptied; the gimmicks that stood there are
        // still in the list of objects and get a new cell below.
        for (size_t i = 0; i < cells.size() && group == nullptr; ++i)
            for (size_t j = i + 1; j < cells.size(); ++j) {
                if (!cells[i]->isNeighboring(cells[j]))
                    continue;
                cells[i]->setPomu(static_cast<Pomu*>(first));
                cells[j]->setPomu(static_cast<Pomu*>(second));
                cells[i]->setInnerGimmick(nullptr);
                cells[j]->setInnerGimmick(nullptr);
                group = PomuGroup::create();
                group->add(cells[i]);
                group->add(cells[j]);
                break;
            }
    }
    // Either no kind occurs twice or no two of the cells touch. Then two neighbours are made
    // alike.
    if (group == nullptr)
        group = forceCreateGroup();
    if (group == nullptr) {
        shuffleRebuild(fn);
        return;
    }
    // Every moved object is in its new slot before any flies; the model is whole at once.
    std::vector<std::pair<PomuBase*, bool>> flights;
    // The pair has its place, so its cells and pieces leave the lists. What remains is equally
    // long on both sides when the pair came from the lists.
    for (PomuCell* c : group->getCells()) {
        auto ci = std::find(cells.begin(), cells.end(), c);
        if (ci != cells.end())
            cells.erase(ci);
        PomuBase* p = c->getPomu();
        auto oi = std::find(objects.begin(), objects.end(), p);
        if (oi != objects.end())
            objects.erase(oi);
        if (p != nullptr)
            flights.emplace_back(p, false);
    }
    // When only the pair is moving, its second piece has to carry the continuation.
    if (objects.empty() && !flights.empty())
        flights.back().second = true;
    // Cells first emptied of what leaves them, then given what arrives, so no slot keeps a stale object.
    for (size_t n = 0; n < cells.size() && n < objects.size(); ++n) {
        if (cells[n]->getPomu() != nullptr && std::find(objects.begin(), objects.end(), cells[n]->getPomu()) != objects.end())
            cells[n]->setPomu(nullptr);
        if (cells[n]->getInnerGimmick() != nullptr
            && std::find(objects.begin(), objects.end(), cells[n]->getInnerGimmick()) != objects.end())
            cells[n]->setInnerGimmick(nullptr);
    }
    // The shuffled cells are matched with the objects in their collected order, which gives the
    // random distribution. Each object goes into the slot of its sort and the other slot is
    // cleared.
    for (size_t n = 0; n < cells.size() && n < objects.size(); ++n) {
        PomuBase* o = objects[n];
        if (o->getGimmickId() == 1) {
            cells[n]->setPomu(static_cast<Pomu*>(o));
            cells[n]->setInnerGimmick(nullptr);
        } else {
            cells[n]->setInnerGimmick(static_cast<PomuGimmick*>(o));
            cells[n]->setPomu(nullptr);
        }
        flights.emplace_back(o, n + 1 == objects.size());
    }
    for (const auto& [object, carries] : flights) {
        engine::RefPtr<PomuBase> keep(object);
        const Continuation last = carries ? fn : Continuation();
        object->shootOut([keep, last] { keep->popUp(last); });
    }
    // The slots are final although the pieces are still in the air, so the groups can be built
    // already.
    refreshGroup();
    AudioManager::getInstance()->playSE(25);
}

// Takes the first free piece that has a neighbour and gives it the neighbour's kind. Pieces of ids
// 11 and 21 are not recoloured, as their kind belongs to a mission. Null means that nowhere do two
// pieces lie side by side.
PomuGroup* PomuMatrix::forceCreateGroup()
{
    for (PomuCell* c : _cellList) {
        Pomu* p = c->getPomu();
        if (p == nullptr || c->hasGimmick() || isPomulingId(p->getGimmickId()))
            continue;
        PomuCell* n = c->getNeighborPomuCell();
        if (n == nullptr || n->getPomu() == nullptr)
            continue;
        PomuGroup* g = PomuGroup::create();
        g->add(n);
        g->add(c);
        p->setPomuId(n->getPomu()->getPomuId(), 1);
        return g;
    }
    return nullptr;
}

// Lays the board anew from the stage's empty rows, without items. The gimmick values are kept
// because the game goes on. If even then there is no group, the shuffle flag is still up and the
// stage ends as lost.
void PomuMatrix::shuffleRebuild(const Continuation& fn)
{
    const StageSetRows rows = GameManager::getInstance()->getStageSetEmptyMast(play()->getLastStageId());
    initStageSet(rows, {}, {}, false, [this, fn] { refreshGroup(fn); }, true);
}

// --- the refresh -----------------------------------------------------------------------------------------------

namespace {

// The kinds that spread, by the id their tally is kept under.
constexpr GimmickId COTTON = 801;
// One id stands for the whole kind. 5301 also covers 5302 to 5304, and 4806 covers 4807 and 4808,
// just as getDisabledCountGimmick maps them.
constexpr GimmickId COLORFUL = 5301;
constexpr GimmickId DANGO = 4806;
constexpr GimmickId MITARASHI = 5345;
constexpr GimmickId FLUFFY = 5001;
constexpr GimmickId NERIAME = 5270;

bool notSpecial(PomuCell* c) { return c->getPomu() == nullptr || !c->getPomu()->isSuperPomu(); }
bool anyCell(PomuCell*) { return true; }

} // namespace

// Counts balls and not sticks, so losing a single ball already counts as a loss for the spreading.
int PomuMatrix::getDangoCount() const
{
    int n = 0;
    for (PomuCell* c : getDangoStickGimmickList())
        n += c->getInnerGimmick()->getDangoCount();
    return n;
}

int PomuMatrix::getMitarashiDangoCount() const
{
    int n = 0;
    for (PomuCell* c : getMitarashiDangoStickGimmickList())
        n += c->getInnerGimmick()->getDangoCount();
    return n;
}

// Counts a kind as it stands on the board. 5001 and 5270 are covers and are looked for in the
// outer slot; the cotton kinds stand in the inner one.
int PomuMatrix::countOnBoard(GimmickId kind) const
{
    switch (kind) {
    case COTTON: return static_cast<int>(getInnerGimmickList(COTTON).size());
    case COLORFUL: return static_cast<int>(getColorfulCottonCandyGimmickList().size());
    case DANGO: return getDangoCount();
    case MITARASHI: return getMitarashiDangoCount();
    case FLUFFY: return static_cast<int>(getOuterGimmickList(FLUFFY).size());
    case NERIAME: return static_cast<int>(getOuterGimmickList(NERIAME).size());
    default: return 0;
    }
}

// Takes the state after a refresh as the measure for the next move. Disabled ones start again at
// 0, because the fresh count already includes them.
void PomuMatrix::takeSpreadSnapshot()
{
    for (GimmickId kind : {COTTON, COLORFUL, DANGO, MITARASHI, FLUFFY, NERIAME}) {
        SpreadTally& t = tally(kind);
        t.count = countOnBoard(kind);
        t.disabled = 0;
    }
}

// Runs a continuation when a number of parallel steps have ended. It starts at 1 for whoever
// creates it, each step raises it and lowers it at its end, and the creator lowers it last. The
// count itself is a member of the board, so the board must outlive it, and other code may raise
// the same count directly.
class PomuMatrix::WaitCounter
{
  public:
    explicit WaitCounter(PomuMatrix* board, int& counter, Continuation fn)
        : _board(board), _counter(counter), _fn(std::move(fn))
    {
        _counter = 1;
    }
    void raise() { ++_counter; }
    void lower()
    {
        if (--_counter != 0)
            return;
        // Moved out first, so the continuation runs once and nothing it captured stays behind in
        // the counter.
        Continuation fn = std::move(_fn);
        _fn = nullptr;
        if (fn)
            fn();
    }
    [[nodiscard]] PomuMatrix* board() const { return _board; }

  private:
    PomuMatrix* _board;
    int& _counter;
    Continuation _fn;
};

// Lets a kind spread to one cell: random sources are tried until one has a suitable neighbour.
// Returns false when none has. The work counts as started as soon as it returns true, though the
// change may still be playing.
bool PomuMatrix::spreadOnce(GimmickId kind, const std::vector<PomuCell*>& sources, const CellPredicate& pred,
                            const std::shared_ptr<WaitCounter>& wait, std::vector<PomuCell*>& changed)
{
    std::vector<PomuCell*> left = sources;
    while (!left.empty()) {
        const size_t i = randomIndex(left.size());
        PomuCell* source = left[i];
        PomuCell* target = nullptr;
        switch (kind) {
        case COTTON: target = source->getCellChangeCotton(pred, changed); break;
        case COLORFUL: target = source->getCellChangeColorfulCotton(pred, changed); break;
        case DANGO: target = source->getCellChangeDango(pred); break;
        case MITARASHI: target = source->getCellChangeMitarashiDango(pred); break;
        case FLUFFY: target = source->getCellChangeFluffyDount(pred); break;
        default: target = source->getCellChangeExtendNeriame(pred); break;
        }
        // This source has no room around it, so it leaves the draw and another is tried.
        if (target == nullptr) {
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        wait->raise();
        // The tally is raised at once, so the caller can see from it that something has spread
        // without waiting for the animation.
        ++tally(kind).count;
        // Both cotton kinds can reach for the same cells in one refresh. The list keeps the second
        // from taking a cell the first has already chosen.
        if (kind == COTTON || kind == COLORFUL)
            changed.push_back(target);
        // The colour is read now, because the caller moves on to the next colour right after this
        // returns, while a maker may create the gimmick only later.
        const GimmickId colour = GimmickInfo::getInstance()->getCurrentColorfulCottonCandy();
        auto create = [this, kind, source, target, colour, wait] {
            auto done = [this, target, wait] {
                // The cell makes this gimmick itself and not addGimmick, so the tap callback has
                // to be attached here.
                if (PomuGimmick* g = target->getGimmick())
                    g->setOnTapped([this](PomuBase* p) { pomuOnTapped(p); });
                wait->lower();
            };
            switch (kind) {
            case COTTON: target->changePomuCotton(done); break;
            case COLORFUL: target->changePomuColorfulCotton(colour, done); break;
            case DANGO: target->changePomuDango(source, done); break;
            case MITARASHI: target->changePomuMitarashiDango(source, done); break;
            case FLUFFY: target->changePomuFluffyDount(done); break;
            default: target->changePomuExtendNeriame(done); break;
            }
        };
        // A maker first plays its own action and creates the gimmick from it. A spreading
        // neighbour creates it immediately.
        PomuGimmick* maker = source->getInnerGimmick();
        const bool fromMaker = maker != nullptr
            && ((kind == COTTON && maker->getGimmickId() == 891) || (kind == COLORFUL && maker->getGimmickId() == 5300));
        if (fromMaker)
            maker->playAction(create);
        else
            create();
        return true;
    }
    return false;
}

// A kind spreads only if the move removed none of it. With a tally of 5 and one deleted, the board
// shows 4 and nothing happens; with 5 still there it grows to 6.
void PomuMatrix::spreadKind(GimmickId kind, const std::vector<PomuCell*>& sources, bool secondPass,
                            const std::shared_ptr<WaitCounter>& wait, std::vector<PomuCell*>& changed)
{
    SpreadTally& t = tally(kind);
    const int previous = t.count;
    t.count = countOnBoard(kind) - t.disabled;
    if (t.count < previous)
        return;
    if (spreadOnce(kind, sources, notSpecial, wait, changed) && kind == COLORFUL)
        GimmickInfo::getInstance()->nextColorfulCottonCandy();
    // The count has not changed, so no cell was found without touching a special piece. On the
    // second try special pieces may be replaced too.
    if (secondPass && tally(kind).count == previous)
        if (spreadOnce(kind, sources, anyCell, wait, changed) && kind == COLORFUL)
            GimmickInfo::getInstance()->nextColorfulCottonCandy();
}

// The spreading and changing after a move. All steps run side by side under one counter, and at
// the end the tallies are taken anew. In any status other than a move only the tallies are taken,
// so items and skills do not make anything spread.
void PomuMatrix::gimmickRefresh(const Continuation& fn)
{
    if (_gameStatus != GAME_STATUS_MOVE) {
        takeSpreadSnapshot();
        if (fn)
            fn();
        return;
    }
    auto wait = std::make_shared<WaitCounter>(this, _refreshWaitCount, [this, fn] {
        takeSpreadSnapshot();
        if (fn)
            fn();
    });
    auto lower = [wait] { wait->lower(); };
    std::vector<PomuCell*> changed;

    for (PomuCell* c : getInnerGimmickList(221))
        if (auto* box = dynamic_cast<PomuGimmickBox*>(c->getInnerGimmick())) {
            wait->raise();
            box->playCountDown(lower);
        }

    // With something of the kind left from the last snapshot, it spreads by itself. Only when none
    // was left do the makers of id 891 start it again.
    if (_cottonCandy.count != 0) {
        spreadKind(COTTON, getInnerGimmickList(COTTON), true, wait, changed);
    } else {
        const std::vector<PomuCell*> makers = getInnerGimmickList(891);
        if (!makers.empty()) {
            spreadOnce(COTTON, makers, notSpecial, wait, changed);
            if (_cottonCandy.count == 0)
                spreadOnce(COTTON, makers, anyCell, wait, changed);
        }
    }
    if (_colorfulCottonCandy.count >= 1) {
        spreadKind(COLORFUL, getColorfulCottonCandyGimmickList(), true, wait, changed);
    } else {
        const std::vector<PomuCell*> makers = getInnerGimmickList(5300);
        if (!makers.empty()) {
            // When the board has run out of colourful ones, the makers begin again with the first
            // colour. Each gimmick made moves the colour on by one.
            GimmickInfo::getInstance()->setCurrentColorfulCottonCandy(5301);
            if (spreadOnce(COLORFUL, makers, notSpecial, wait, changed))
                GimmickInfo::getInstance()->nextColorfulCottonCandy();
            if (_colorfulCottonCandy.count == 0 && spreadOnce(COLORFUL, makers, anyCell, wait, changed))
                GimmickInfo::getInstance()->nextColorfulCottonCandy();
        }
    }
    spreadKind(DANGO, getDangoStickGimmickList(), false, wait, changed);
    spreadKind(MITARASHI, getMitarashiDangoStickGimmickList(), false, wait, changed);
    spreadKind(FLUFFY, getOuterGimmickList(FLUFFY), true, wait, changed);
    spreadKind(NERIAME, getOuterGimmickList(NERIAME), true, wait, changed);

    // Every list is built before any gimmick changes, so one gimmick advances one step per refresh.
    std::vector<std::pair<PomuGimmick*, GimmickId>> recoveries;
    // Collects gimmicks that go one stage further. Those whose id already changed in this move are
    // passed over, so a hit and the recovery do not fall into the same move.
    auto recover = [&](const std::vector<PomuCell*>& cells, GimmickId to, bool plusOne) {
        for (PomuCell* c : cells) {
            PomuGimmick* g = c->getInnerGimmick();
            if (g != nullptr && !g->getChangeGimmickIdFlg())
                recoveries.emplace_back(g, plusOne ? g->getGimmickId() + 1 : to);
        }
    };
    // Each of these goes up by one: 1301 to 1302, 3501 to 3502 and so on. Soft cream works out its
    // next id from its own.
    recover(getInnerGimmickList(1301), 1302, false);
    recover(getSoftCreamGimmickList(), 0, true);
    for (GimmickId id : {3501, 3502, 3503})
        recover(getInnerGimmickList(id), id + 1, false);
    for (GimmickId id : {5240, 5241, 5242})
        recover(getInnerGimmickList(id), id + 1, false);
    for (const auto& [g, to] : recoveries) {
        wait->raise();
        g->returnOriginalGimmick(to, lower, 0);
    }

    // This helper raises the refresh count itself, so only the lowering is passed to it.
    gimmickRefresh_PortraitChange(getInnerGimmickList(611), lower);
    gimmickRefresh_PortraitChange(getInnerGimmickList(2401), lower);

    for (PomuCell* c : getArrowChocolateSpinGimmickList())
        if (auto* spin = dynamic_cast<PomuGimmickArrowChocolateSpin*>(c->getInnerGimmick())) {
            wait->raise();
            spin->changeGimmick(lower);
        }
    for (PomuCell* c : getCandyBoxGimmickList())
        if (auto* box = dynamic_cast<PomuGimmickCandyBox*>(c->getInnerGimmick())) {
            wait->raise();
            box->changeGimmick(lower);
        }
    for (PomuCell* c : getSweetsBoxGimmickList())
        if (auto* box = dynamic_cast<PomuGimmickSweetsBox*>(c->getInnerGimmick())) {
            wait->raise();
            box->changeGimmick(lower);
        }
    // Gives back the refresh's own count. It comes last, so steps that ended at once could not
    // finish the refresh while others were still being started.
    wait->lower();
}

void PomuMatrix::gimmickRefresh_PortraitChange(const std::vector<PomuCell*>& cells, const Continuation& fn)
{
    StageInfo* stage = stageInfo();
    const int kinds = stage->getPomuNum();
    for (PomuCell* c : cells) {
        auto* portrait = dynamic_cast<PomuGimmickPortraitChange*>(c->getInnerGimmick());
        if (portrait == nullptr)
            continue;
        ++_refreshWaitCount;
        int pomuId = 0;
        // A random change should really show another kind: up to three draws are made, then the
        // kinds are tried in turn. If all of them equal the present one, the first kind is taken,
        // so the loop always ends.
        if (portrait->getChangeIndex() == StageInfo::RANDOM_POMU_INDEX) {
            const int current = portrait->getPomuId();
            pomuId = current;
            for (int draw = 0; draw < 3 && pomuId == current; ++draw)
                pomuId = stage->getLottedPomuId(StageInfo::RANDOM_POMU_INDEX);
            for (int i = 0; pomuId == current; ++i) {
                if (i >= kinds) {
                    pomuId = stage->getLottedPomuId(0);
                    break;
                }
                pomuId = stage->getLottedPomuId(i);
            }
        } else {
            // Otherwise the kinds follow each other in a circle: with 5 kinds, index 4 is followed
            // by 0. Without any kinds the index stays 0, which avoids a division by zero.
            const int index = kinds > 0 ? (portrait->getChangeIndex() + 1) % kinds : 0;
            portrait->setChangeIndex(index);
            pomuId = stage->getLottedPomuId(index);
        }
        portrait->changePomu(pomuId, fn);
    }
}

// --- taiyaki, propeller pieces, walls and flags ----------------------------------------------------------------

namespace {

// Under such a cover a piece is held fast: neither taiyaki nor propeller pieces move from there.
bool hasDoughnutCover(const PomuCell* c)
{
    const PomuGimmick* o = c->getOuterGimmick();
    return o != nullptr && ((o->getGimmickId() >= 501 && o->getGimmickId() <= 504) || o->getGimmickId() == 5001);
}

// The moved and the displaced objects of one mover step.
struct MoverBook {
    std::vector<std::pair<PomuBase*, PomuCell*>> moved; // mover and the cell it left
    std::vector<PomuBase*> displaced;

    // Books one step. A mover that an earlier one had pushed aside is no longer counted as
    // displaced, and an occupant that is itself a mover is not added. So each object gets one
    // animation. The cell noted is the one the mover left first.
    void move(PomuBase* mover, PomuCell* from, PomuBase* occupant)
    {
        displaced.erase(std::remove(displaced.begin(), displaced.end(), mover), displaced.end());
        const bool known = std::any_of(moved.begin(), moved.end(), [mover](const auto& m) { return m.first == mover; });
        if (!known)
            moved.emplace_back(mover, from);
        if (occupant == nullptr)
            return;
        const bool listed = std::find(displaced.begin(), displaced.end(), occupant) != displaced.end()
            || std::any_of(moved.begin(), moved.end(), [occupant](const auto& m) { return m.first == occupant; });
        if (!listed)
            displaced.push_back(occupant);
    }
};

} // namespace

// Lets the taiyaki swim one cell. They swap places with what is in the way, the displaced objects
// then fly out, and a refill closes the gaps before the inhaling is checked.
void PomuMatrix::gimmickRefreshTaiyaki(const Continuation& fn)
{
    if (_gameStatus != GAME_STATUS_MOVE) {
        if (fn)
            fn();
        return;
    }
    const std::vector<PomuCell*> movers = getTaiyakiGimmickList([](PomuCell* c) { return !hasDoughnutCover(c); });
    if (movers.empty()) {
        if (fn)
            fn();
        return;
    }
    // Object and starting cell are noted before the first one moves, because the swaps below
    // change what the cells hold.
    std::vector<std::pair<PomuGimmick*, PomuCell*>> takers;
    for (PomuCell* c : movers)
        takers.emplace_back(c->getInnerGimmick(), c);
    MoverBook book;
    for (const auto& [taiyaki, from] : takers) {
        // Read afresh: an earlier one may already have pushed this taiyaki into another cell.
        PomuCell* cell = taiyaki->getPomuCell();
        PomuCell* back = cell != nullptr ? cell->getTaiyakiMoveBackCell(taiyaki->getGimmickId()) : nullptr;
        if (back == nullptr)
            continue;
        PomuBase* occupant = back->getInner();
        // The occupant changes places with the taiyaki, so no slot is left pointing at an object
        // that has moved on. It is sent away afterwards, once it is clear who was displaced for
        // good.
        if (Pomu* p = back->getPomu()) {
            cell->setPomu(p);
            cell->setInnerGimmick(nullptr);
        } else {
            cell->setInnerGimmick(back->getInnerGimmick());
            cell->setPomu(nullptr);
        }
        back->setInnerGimmick(taiyaki);
        back->setPomu(nullptr);
        book.move(taiyaki, from, occupant);
    }
    const bool turned = GameManager::getInstance()->getTurnedAround() != 0;
    std::stable_sort(book.moved.begin(), book.moved.end(), [turned](const auto& a, const auto& b) {
        return turned ? a.second->getIndex().x < b.second->getIndex().x : a.second->getIndex().y < b.second->getIndex().y;
    });
    if (book.moved.empty()) {
        gimmickRefreshTaiyakiInhale(fn);
        return;
    }
    // The displaced objects fly out 42 frames later, while the animation of the movers is running.
    // Their slots are free at once, ready for the refill.
    for (PomuBase* o : book.displaced)
        if (o != nullptr)
            shootOut(o, CommonUtil::FrameToSec(42));
    // Kept in a member and emptied before use, so the refill starts once, with the last of the
    // movers.
    _taiyakiCallback = [this, fn] { pomuFill([this, fn] { gimmickRefreshTaiyakiInhale(fn); }); };
    for (size_t i = 0; i < book.moved.size(); ++i) {
        auto* taiyaki = static_cast<PomuGimmickTaiyaki*>(book.moved[i].first);
        engine::RefPtr<PomuGimmickTaiyaki> keep(taiyaki);
        const bool last = i + 1 == book.moved.size();
        taiyaki->playMoveAnime(
            [this, keep, last] {
                keep->resetPosition();
                if (last && _taiyakiCallback) {
                    Continuation next = std::move(_taiyakiCallback);
                    _taiyakiCallback = nullptr;
                    next();
                }
            },
            0, 0);
    }
}

// A taiyaki resting in the entry of a warp is drawn through if the exit is free. 111, 121, 131 and
// 141 are the entries. Without any the chain goes on at once.
void PomuMatrix::gimmickRefreshTaiyakiInhale(const Continuation& fn)
{
    const std::vector<PomuCell*> taiyakis = getTaiyakiGimmickList();
    if (_gameStatus != GAME_STATUS_MOVE || taiyakis.empty()) {
        if (fn)
            fn();
        return;
    }
    std::vector<PomuCell*> inhaled;
    for (PomuCell* c : taiyakis) {
        const PomuGimmick* o = c->getOuterGimmick();
        if (o == nullptr || !o->isInhaleType())
            continue;
        const GimmickId id = o->getGimmickId();
        const bool warpIn = id == 111 || id == 121 || id == 131 || id == 141;
        if (warpIn && c->getWarpPairCell() != nullptr && c->getWarpPairCell()->isSpace())
            inhaled.push_back(c);
    }
    if (inhaled.empty()) {
        if (fn)
            fn();
        return;
    }
    for (size_t i = 0; i < inhaled.size(); ++i) {
        PomuGimmick* taiyaki = inhaled[i]->getInnerGimmick();
        if (i + 1 < inhaled.size()) {
            taiyaki->playSodaInOut(inhaled[i], nullptr);
            continue;
        }
        // Only the last one carries the chain on. Passing through can fulfil the goal, so the win
        // is checked here as well.
        taiyaki->playSodaInOut(inhaled[i], [this, fn] {
            if (play()->checkGameClear()) {
                _gameStatus = GAME_STATUS_CLEAR;
                playStageClear();
            }
            if (fn)
                fn();
        });
    }
}

// Lets pieces of id 21 fly one step forward. Unlike the taiyaki they destroy nothing: the piece in
// the way changes places with them and stays on the board.
void PomuMatrix::gimmickRefreshPropellerPomulingPomu(const Continuation& fn)
{
    if (_gameStatus != GAME_STATUS_MOVE) {
        if (fn)
            fn();
        return;
    }
    std::vector<std::pair<Pomu*, PomuCell*>> movers;
    for (PomuCell* c : getPropellerPomulingPomuList()) {
        Pomu* p = c->getPomu();
        // Pieces at the goal, pieces under a cover and pieces that the refill has already moved in
        // this move stay where they are.
        if (c->getGoalPlayer() != nullptr || p->getFillMovedFlg() || hasDoughnutCover(c))
            continue;
        movers.emplace_back(p, c);
    }
    if (movers.empty()) {
        if (fn)
            fn();
        return;
    }
    MoverBook book;
    for (const auto& [mover, from] : movers) {
        PomuCell* cell = mover->getPomuCell();
        PomuCell* target = cell != nullptr ? cell->getSkillTargetMoveFront(true) : nullptr;
        if (target == nullptr)
            continue;
        PomuBase* occupant = target->getInner();
        // An ordinary piece changes slots directly. A gimmick needs the inner slot, so that slot
        // is cleared in the target before the flying piece moves in.
        if (Pomu* p = target->getPomu()) {
            cell->setPomu(p);
        } else {
            cell->setPomu(nullptr);
            cell->setInnerGimmick(target->getInnerGimmick());
            target->setInnerGimmick(nullptr);
        }
        target->setPomu(mover);
        book.move(mover, from, occupant);
    }
    const bool turned = GameManager::getInstance()->getTurnedAround() != 0;
    // Fixes the order of the animations, starting from the far end. The last in the list carries
    // the closing callback.
    std::stable_sort(book.moved.begin(), book.moved.end(), [turned](const auto& a, const auto& b) {
        return turned ? a.second->getIndex().x > b.second->getIndex().x : a.second->getIndex().y > b.second->getIndex().y;
    });
    if (book.moved.empty()) {
        if (fn)
            fn();
        return;
    }
    std::vector<engine::RefPtr<PomuBase>> all;
    for (const auto& m : book.moved)
        all.emplace_back(m.first);
    for (PomuBase* o : book.displaced)
        all.emplace_back(o);
    // All objects taking part are kept by reference until the end and then put exactly in the
    // middle of their cells. The positions changed, so the groups are rebuilt, with a shuffle if
    // none is left.
    _propellerPomulingPomuCallback = [this, all, fn] {
        for (const engine::RefPtr<PomuBase>& o : all)
            o->resetPosition();
        refreshGroup(fn);
    };
    for (size_t i = 0; i < book.moved.size(); ++i) {
        auto* p = static_cast<Pomu*>(book.moved[i].first);
        if (i + 1 < book.moved.size()) {
            p->playPropellerPomulingMoveAnime(nullptr, 0, 0);
            continue;
        }
        p->playPropellerPomulingMoveAnime(
            [this] {
                if (!_propellerPomulingPomuCallback)
                    return;
                Continuation next = std::move(_propellerPomulingPomuCallback);
                _propellerPomulingPomuCallback = nullptr;
                next();
            },
            0, 42);
    }
    for (PomuBase* o : book.displaced)
        o->move(nullptr, 10);
    AudioManager::getInstance()->playSE(20);
}

// Moves all walls of one id on to their next state. A wall belongs to up to two cells and is
// listed once only, or it would change twice. The last one carries the chain on.
void PomuMatrix::changeWalls(GimmickId wallId, const Continuation& fn, bool withFill)
{
    std::vector<PomuGimmickWallBase*> walls;
    for (PomuCell* c : _cellList)
        for (const auto& [side, wall] : c->getWalls()) {
            (void)side;
            if (wall != nullptr && wall->getGimmickId() == wallId
                && std::find(walls.begin(), walls.end(), wall) == walls.end())
                walls.push_back(wall);
        }
    if (walls.empty()) {
        if (fn)
            fn();
        return;
    }
    for (size_t i = 0; i + 1 < walls.size(); ++i)
        walls[i]->changeWallType(nullptr);
    auto after = [this, fn, withFill] {
        if (!withFill) {
            if (fn)
                fn();
            return;
        }
        // An opened wall lets pieces flow again, so a refill follows. It may bring a piece home,
        // which is why the win is checked, unless it is already being played.
        pomuFill([this, fn] {
            if (play()->checkGameClear() && _gameStatus != GAME_STATUS_CLEAR) {
                _gameStatus = GAME_STATUS_CLEAR;
                playStageClear();
            }
            if (fn)
                fn();
        });
    };
    walls.back()->changeWallType(after);
}

void PomuMatrix::gimmickRefreshWall(const Continuation& fn)
{
    if (_gameStatus != GAME_STATUS_MOVE) {
        if (fn)
            fn();
        return;
    }
    // Walls of id 152 change after every move; those of id 153 change only with a new phase,
    // through gimmickRefreshWallWhite.
    changeWalls(152, fn, true);
}

void PomuMatrix::gimmickRefreshWallWhite(const Continuation& fn) { changeWalls(153, fn, true); }

void PomuMatrix::clearPomuBaseFlg()
{
    std::vector<PomuGimmick*> popcorns;
    // Each of the cells a big popcorn covers is found here. The main cell leads to the one object,
    // which is listed once and put back into its starting state.
    for (PomuCell* c : getInnerGimmickList(1011)) {
        PomuCell* main = c->getCoveringMainCell();
        PomuGimmick* g = main != nullptr ? main->getInnerGimmick() : nullptr;
        if (g != nullptr && std::find(popcorns.begin(), popcorns.end(), g) == popcorns.end())
            popcorns.push_back(g);
    }
    for (PomuGimmick* g : popcorns)
        if (auto* big = dynamic_cast<PomuGimmickBigPopcorn*>(g))
            big->initBigPopcorn();
    GimmickInfo::getInstance()->setCountedJelly(false);
    // The marks belong to a single move: moved in the refill, id already changed. From here on the
    // objects are free for the next one.
    for (PomuCell* c : _cellList)
        for (PomuBase* o : {static_cast<PomuBase*>(c->getPomu()), static_cast<PomuBase*>(c->getOuterGimmick()),
                            static_cast<PomuBase*>(c->getInnerGimmick())})
            if (o != nullptr) {
                o->setFillMovedFlg(false);
                o->setChangeGimmickIdFlg(false);
            }
}

// --- the boss's walk -------------------------------------------------------------------------------------------

void PomuMatrix::moveBossWithCheck(const Continuation& fn)
{
    PomuBoss* boss = getBoss();
    // The boss walks only when its count has reached 0, which pomuOnTapped brings about. Without a
    // boss or before that time the chain goes on at once.
    if (boss == nullptr || boss->getMoveCount() != 0) {
        if (fn)
            fn();
        return;
    }
    engine::RefPtr<PomuBoss> keep(boss);
    // The header shows the new count after the walk. The boss is held by reference, since the
    // steps in between could remove it.
    moveBoss([this, keep, fn] {
        if (fn)
            fn();
        if (PuzzleHeaderUI* header = getHeaderUI())
            header->setBossMoveCount(keep->getMoveCount());
    });
}

namespace {

// The cell of a stick's first ball, by the stick's kind (its last digit 2 to 5).
PomuCell* ballCellOf(PomuCell* stick, GimmickId id, GimmickId firstStick)
{
    switch (id - firstStick) {
    case 0: return stick->getRightBack();
    case 1: return stick->getRightFront();
    case 2: return stick->getLeftBack();
    case 3: return stick->getLeftFront();
    default: return nullptr;
    }
}

// A first gimmick dropped by the boss counts as 1 after being added and is raised to 2. The
// refresh of the same move then finds 1 on the board against a tally of 2, takes this for a loss
// and does not let it spread at once.
void raiseLoneTally(int& count)
{
    if (count == 1)
        count = 2;
}

} // namespace

// The boss leaves gimmicks behind, goes to another cell, and the board is refilled. Its animation
// calls the two steps below in turn; the first must hand on the continuation it gets in every
// case, or the walk would stop.
void PomuMatrix::moveBoss(const Continuation& fn)
{
    PomuBoss* boss = getBoss();
    if (boss == nullptr) {
        if (fn)
            fn();
        return;
    }
    engine::RefPtr<PomuBoss> keep(boss);
    auto drop = [this, keep](std::function<void()> k) {
        PomuBoss* b = keep.get();
        const BossInfo::AddGimmickList* rows = BossInfo::getInstance()->GetBossAddGimmickMast(b->getBossId());
        if (rows == nullptr) {
            k();
            return;
        }
        // Single gimmicks can fall on any cell the boss stands on. Cells off the board are null in
        // this list and are removed first.
        std::vector<PomuCell*> candidates = b->getPomuCellList();
        candidates.erase(std::remove(candidates.begin(), candidates.end(), nullptr), candidates.end());
        PomuCell* anchor = b->getPomuCell();
        // Drops keyed by the cell's place in the board's order, so they are placed in one fixed order.
        std::map<size_t, std::pair<PomuCell*, const BossAddGimmickMast*>> drops;
        auto orderOf = [this](PomuCell* c) {
            return static_cast<size_t>(std::find(_cellList.begin(), _cellList.end(), c) - _cellList.begin());
        };
        for (const auto& rowPtr : *rows) {
            const BossAddGimmickMast* row = rowPtr.get();
            // Each row is drawn by itself with its rate in percent, so none, one or several can
            // hit. Rows are tried in their order.
            if (row == nullptr || engine::random() % 100 >= row->rate)
                continue;
            const GimmickId id = row->gimmickId;
            PomuCell* at = nullptr;
            bool whole = true;
            if (GimmickInfo::isCreamEclairGimmick(id) || GimmickInfo::isKaminariOkoshiGimmick(id)) {
                at = anchor;
            } else if (GimmickInfo::isDangoStickGimmick(id) || GimmickInfo::isMitarashiDangoStickGimmick(id)) {
                const GimmickId base = GimmickInfo::isDangoStickGimmick(id) ? 4802 : 5341;
                // A stick needs a free cell beside it for its first ball. Of the two cells that
                // suit its direction one is chosen by chance, so the stick and its ball stay
                // within the space the boss leaves.
                const bool high = engine::random() % 100 > 49;
                switch (id - base) {
                case 0: at = high ? anchor->getFront() : anchor->getLeftFront(); break;
                case 1: at = high ? anchor : anchor->getLeftFront(); break;
                case 2: at = high ? anchor->getFront() : anchor->getRightFront(); break;
                default: at = high ? anchor : anchor->getRightFront(); break;
                }
            } else if (GimmickInfo::isLargeGimmick(id) || GimmickInfo::is3SquaresGimmick(id)
                       || GimmickInfo::is2SquaresGimmick(id)) {
                at = anchor;
            } else {
                whole = false;
                if (candidates.empty())
                    break;
                const size_t i = randomIndex(candidates.size());
                at = candidates[i];
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            }
            // A gimmick of several cells needs the place for itself: it replaces the drops chosen
            // so far and ends the selection.
            if (whole) {
                drops.clear();
                if (at != nullptr)
                    drops[orderOf(at)] = {at, row};
                break;
            }
            drops[orderOf(at)] = {at, row};
            if (candidates.empty())
                break;
        }
        if (drops.empty()) {
            k();
            return;
        }
        bool first = true;
        for (const auto& [order, drop] : drops) {
            (void)order;
            PomuCell* d = drop.first;
            const BossAddGimmickMast* row = drop.second;
            // Only the first drop carries the continuation, so the boss moves on once.
            popUp(d, row->gimmickId, stageInfo()->getLottedPomuId(row->pomuIndex), row->value,
                  first ? Continuation(k) : Continuation());
            first = false;
            const GimmickId id = row->gimmickId;
            // A cover needs something under it, so an ordinary piece is placed in the same cell.
            if ((id >= 501 && id <= 504) || id == 5001) {
                popUpPomu(d, 1, stageInfo()->getLottedPomuId(row->pomuIndex), nullptr);
                if (id == 5001)
                    raiseLoneTally(_fluffyDount.count);
            } else if (id == 801) {
                raiseLoneTally(_cottonCandy.count);
            } else if (id == 5270) {
                raiseLoneTally(_extendNeriame.count);
            } else if (id >= 5301 && id <= 5304) {
                raiseLoneTally(_colorfulCottonCandy.count);
            } else if (GimmickInfo::isDangoStickGimmick(id) || GimmickInfo::isMitarashiDangoStickGimmick(id)) {
                const bool mitarashi = GimmickInfo::isMitarashiDangoStickGimmick(id);
                // Stick and ball are linked through the cell of the stick, so a ball can find its
                // stick again. The ball is placed here, since the row names only the stick.
                if (PomuGimmick* stick = d->getInnerGimmick())
                    stick->setManagerCell(d);
                PomuCell* ballCell = ballCellOf(d, id, mitarashi ? 5341 : 4802);
                PomuBase* ball = ballCell != nullptr ? popUp(ballCell, mitarashi ? 5345 : 4806, 0, 0, nullptr) : nullptr;
                if (auto* made = dynamic_cast<PomuGimmick*>(ball)) {
                    made->setManagerCell(d);
                    raiseLoneTally(mitarashi ? _mitarashiDango.count : _dango.count);
                }
            }
        }
        CommonUtil::DelayFrame(this, [] { AudioManager::getInstance()->playSE(SE_POP, SE_POP, true); }, 10);
    };
    auto moveStep = [this, keep] {
        // The gap left behind begins to fill while the boss is still on its way. The event reports
        // the end of that refill.
        pomuFill([] { EventManager::dispatch(EventName::EVENT_BOSS_MOVE_FILL_END); });
        auto addable = [](PomuCell* c) { return c->getPomu() == nullptr || !c->getPomu()->isSuperPomu(); };
        // The new place should cost no special piece. Only if there is no such place are all
        // permitted cells considered; without any the boss stays where it is.
        PomuCell* to = findMatrixRandom([addable](PomuCell* c) { return c->isAddableBoss(addable); });
        if (to == nullptr)
            to = findMatrixRandom([](PomuCell* c) { return c->isAddableBoss(nullptr); });
        if (to == nullptr || _bossCell == nullptr)
            return;
        // Slot and remembered cell change together, as getBoss finds the boss only through the
        // remembered cell.
        _bossCell->moveBoss(to);
        _bossCell = to;
    };
    boss->move(drop, moveStep, [this, fn] { pomuFill(fn); });
}

// --- items -----------------------------------------------------------------------------------------------------

void PomuMatrix::handbellContinuation(const Continuation& fn)
{
    // Every removal by the bell ends here. The last of them starts the rest of the move:
    // reactions, removals, refill and the win check.
    if (--_handbellWaitCount != 0)
        return;
    postProcessingGimmick([this, fn] {
        gimmickRemove([this, fn] { pomuFill([this, fn] { checkGameEnd(fn); }); });
    });
}

void PomuMatrix::handbellRemoveGimmick(PomuGimmick* gimmick, const Continuation& fn)
{
    // Nothing is counted for an absent or lasting layer, because no animation would ever lower the
    // count again.
    if (gimmick == nullptr || gimmick->isNeverDeletable())
        return;
    ++_handbellWaitCount;
    engine::RefPtr<PomuGimmick> keep(gimmick);
    gimmick->deleteGimmick(
        [this, keep, fn] {
            // The hit may have brought a rocket to 0. It then takes off as in a normal move, and
            // the bell's count falls only after its shot has run through.
            auto* rocket = dynamic_cast<PomuGimmickRocketCandy*>(keep.get());
            if (rocket != nullptr && rocket->getCount() <= 0) {
                rocket->setLaunched(true);
                deletePomuGroup(rocket, [this, fn] { handbellContinuation(fn); });
                return;
            }
            handbellContinuation(fn);
        },
        0);
}

// The bell removes what is in one cell. Three cases: a piece of id 11 or 21 only loses its cover,
// an object with an area of its own is set off like in a move, and all others are taken away layer
// by layer and counted.
void PomuMatrix::applyItemHandbell(PomuBase* target, const Continuation& fn)
{
    PomuCell* cell = target != nullptr ? target->getPomuCell() : nullptr;
    if (cell == nullptr) {
        if (fn)
            fn();
        return;
    }
    PomuGimmick* outer = cell->getOuterGimmick();
    PuzzleScoreAnimeManager* scores = PuzzleScoreAnimeManager::getInstance();
    const engine::Vec2 at = target->getPosition()
        + (target->getMainPlayer() != nullptr ? target->getMainPlayer()->getPosition() : engine::Vec2());
    const bool scoreUp = target->getSkillScoreUpPomuId() != -1;
    // The piece belongs to a mission and must stay, so only the cover goes. A blocking cover has
    // held the piece fast, so its release is waited for as well.
    if (isPomulingId(target->getGimmickId())) {
        addOneHandBellLog(outer != nullptr ? outer->getGimmickId() : 0, target->getPomuId(), scoreUp,
                          target->getPomuScore());
        scores->playOneHandBellScore(target->getPomuScore(), at);
        _handbellWaitCount = 1;
        if (outer != nullptr)
            outer->deleteGimmick([this, fn] { handbellContinuation(fn); }, 0);
        if (outer != nullptr && outer->isBlocking()) {
            ++_handbellWaitCount;
            static_cast<Pomu*>(target)->playReleaseDounut([this, fn] { handbellContinuation(fn); }, 0);
        }
        // Nothing held the piece: the use still ends.
        if (outer == nullptr)
            handbellContinuation(fn);
        return;
    }
    const GimmickId id = target->getGimmickId();
    // These objects act on more than their own cell, so they run through the full deletion with
    // scan and score. Layer-by-layer removal would lose their effect.
    const bool groupFired = target->isSuperPomu() || id == 1001 || id == 1011 || id == 1101 || id == 2301 || id == 5350
        || id == 3101 || target->isParfaitPortrait() || GimmickInfo::isCreamEclairGimmick(id);
    if (!cell->hasDountDeco() && groupFired) {
        // The deletion writes its log entry before it returns. The entry can therefore be marked
        // as a use of the bell straight afterwards.
        if (outer == nullptr || target->isDeletable(nullptr)) {
            deletePomuGroup(target, fn);
            modifyLastLogToOneHandbell();
            return;
        }
        if (GameManager::getInstance()->getTurnedAround() != 0) {
            if (id == 10002)
                target->setGimmickId(10003);
            else if (id == 10003)
                target->setGimmickId(10002);
        }
        // A cover that can never go leaves nothing to remove: the use ends as a move that deleted nothing.
        if (outer->isNeverDeletable()) {
            _handbellWaitCount = 1;
            handbellContinuation(fn);
            return;
        }
        // The cover goes first and the object is set off after that. Both are held by reference,
        // because the log still asks the cover for its id once it is gone.
        engine::RefPtr<PomuBase> keep(target);
        engine::RefPtr<PomuGimmick> cover(outer);
        outer->deleteGimmick(
            [this, keep, cover, fn] {
                deletePomuGroup(keep.get(), fn);
                modifyLastLogToOneHandbell();
                appendOneHandBellLog(cover->getGimmickId(), cover->getPomuId(), 0);
            },
            0);
        return;
    }
    const bool agar = cell->hasAgar(), colorful = cell->hasColorfulChocolate(), numberJelly = cell->hasNumberJelly();
    const bool deco = cell->hasDountDeco();
    // Whether the cover goes along and counts: not if it can never go, not if it is the target
    // itself, and over a number jelly only when it can be deleted.
    const bool withOuter = outer != nullptr && !outer->isNeverDeletable() && outer != target
        && (!numberJelly || outer->isDeletable(nullptr));
    // An ordinary piece brings its own score, and the cover the plain score of the same kind.
    // Other contents and covers bring 50 each, so a gimmick with its cover shows 100. In a boss
    // game the bell gives nothing.
    int pieceScore = 0, outerScore = 0, shown = 0;
    if (existBoss()) {
        pieceScore = outerScore = 0;
    } else if (agar || deco) {
        outerScore = 50;
        shown = 50;
    } else {
        if (id == 1) {
            pieceScore = target->getPomuScore();
            outerScore = plainPomuScore(target->getPomuId());
        } else {
            pieceScore = outerScore = 50;
        }
        shown = pieceScore + (withOuter ? outerScore : 0);
    }
    if (!existBoss())
        scores->playOneHandBellScore(shown, at);
    if (!TutorialManager::getInstance()->isPlayingStageInfoAfterItem()) {
        addOneHandBellLog(target->getInsideGimmickId(), target->getPomuId(), scoreUp, pieceScore);
        if (withOuter)
            appendOneHandBellLog(outer->getGimmickId(), outer->getPomuId(), outerScore);
    }
    // One count for the use itself: a cell where every layer is absent or can never go still ends the use.
    _handbellWaitCount = 1;
    // In these three cases the outer layer shields the content: only the cover is removed below,
    // and what lies inside stays.
    if (!agar && !deco && !colorful) {
        if (Pomu* piece = cell->getPomu()) {
            ++_handbellWaitCount;
            piece->deleteFromCell([this, fn] { handbellContinuation(fn); }, 0, false, 3);
        }
        PomuGimmick* inner = cell->getInnerGimmick();
        handbellRemoveGimmick(inner, fn);
        // A skewer's last ball takes its stick along.
        if (inner != nullptr && (inner->isDango() || inner->isMitarashiDango()) && inner->getDangoCount() == 1) {
            PomuCell* manager = inner->getManagerCell();
            PomuGimmick* stick = manager != nullptr ? manager->getInnerGimmick() : nullptr;
            if (stick != nullptr && stick != inner && !stick->isNeverDeletable()) {
                ++_handbellWaitCount;
                stick->deleteGimmick([this, fn] { handbellContinuation(fn); }, 0);
            }
        }
    }
    // The cover goes in any case. The last call gives back the count of the use itself.
    handbellRemoveGimmick(outer, fn);
    handbellContinuation(fn);
}

// Gives the target the item's id and sets it off. In scanPomuGroup 40002 shares the big cross with
// 30003.
void PomuMatrix::applyItemSnowDrum(PomuBase* target, const Continuation& fn)
{
    if (target == nullptr) {
        if (fn)
            fn();
        return;
    }
    target->setItemGimmickId(40002);
    deletePomuGroup(target, fn);
}

// Sets off all pieces of one kind. First a sparkle runs across them, and with the last sparkle the
// deletion begins.
void PomuMatrix::applyItemRainbowDrum(PomuBase* target, const Continuation& fn)
{
    PomuCell* cell = target != nullptr ? target->getPomuCell() : nullptr;
    if (cell == nullptr) {
        if (fn)
            fn();
        return;
    }
    target->setItemGimmickId(40003);
    // This scan only serves the sparkles. The marks are wiped at once, so the real scan at the
    // deletion starts on a clean board.
    engine::RefPtr<PomuGroup> group = PomuGroup::create();
    group->scanRainbow(cell, _cellList, true);
    resetProtectFlag();
    std::vector<PomuCell*> cells = group->getCells();
    std::stable_sort(cells.begin(), cells.end(), [](const PomuCell* a, const PomuCell* b) {
        return a->getIndex().x + a->getIndex().y < b->getIndex().x + b->getIndex().y;
    });
    std::vector<Pomu*> pieces;
    for (PomuCell* c : cells)
        if (c->getPomu() != nullptr)
            pieces.push_back(c->getPomu());
    // No piece to sparkle on: the item is used at once, so that its use comes to an end.
    if (pieces.empty()) {
        deletePomuGroup(target, fn);
        return;
    }
    engine::RefPtr<PomuBase> keep(target);
    for (size_t i = 0; i < pieces.size(); ++i) {
        Pomu* p = pieces[i];
        const bool last = i + 1 == pieces.size();
        AnimationPlayer* sparkle = AnimationPlayer::create("ef_puzzle_item");
        if (sparkle == nullptr) {
            if (last)
                deletePomuGroup(keep.get(), fn);
            continue;
        }
        sparkle->setPosition(p->getMainPlayer() != nullptr ? p->getMainPlayer()->getPosition() : engine::Vec2());
        p->addChild(sparkle);
        // Each sparkle starts one frame after the one before, so the light runs over the board
        // along the sum of the indexes.
        sparkle->setWaitFrameNum(static_cast<float>(i));
        sparkle->setPlayEndCallback([this, sparkle, last, keep, fn](ss::Player*) {
            if (last)
                deletePomuGroup(keep.get(), fn);
            sparkle->removeFromParent();
        });
        if (!sparkle->ss::Player::play("ef_item_b3/item_b3", 1, 0)) {
            // A sparkle that cannot play never ends: the drum must still fire.
            sparkle->setPlayEndCallback(nullptr);
            sparkle->removeFromParent();
            if (last)
                deletePomuGroup(keep.get(), fn);
        }
    }
}

// --- the play log ----------------------------------------------------------------------------------------------

void PomuMatrix::addJuicerGoalLog(int reward, int juiceId)
{
    playLog()->addJuicerGoalLog(reward, juiceId);
}

void PomuMatrix::addPomulingPomuGoalLog(GimmickId gimmickId, int pomuId, int score)
{
    playLog()->addPomulingPomuGoalLog(gimmickId, pomuId, score);
}

void PomuMatrix::addOneHandBellLog(GimmickId gimmickId, int pomuId, bool scoreUp, int score)
{
    playLog()->addOneHandBellLog(gimmickId, pomuId, scoreUp, score);
}

void PomuMatrix::appendOneHandBellLog(GimmickId gimmickId, int pomuId, int score)
{
    playLog()->appendOneHandBellLog(gimmickId, pomuId, score);
}

void PomuMatrix::modifyLastLogToOneHandbell()
{
    playLog()->modifyLastLogToOneHandbell();
}

// --- the skill rules' questions ----------------------------------------------------------------------------

namespace {

bool holdsDeletableNormalPomu(const PomuCell* cell, int pomuId)
{
    const Pomu* p = cell->getPomu();
    return p != nullptr && p->isEqualNormalPomuId(pomuId) && p->isDeletable(nullptr);
}

bool holdsDeletableNormal(const PomuCell* cell)
{
    const Pomu* p = cell->getPomu();
    return p != nullptr && p->getGimmickId() == 1 && p->isDeletable(nullptr);
}

} // namespace

bool PomuMatrix::checkSkillUse(const std::function<bool(const PomuCell*)>& predicate) const
{
    // Without a rule no cell can fit, and an empty function must not be called.
    if (!predicate)
        return false;
    return std::any_of(_cellList.begin(), _cellList.end(), [&predicate](const PomuCell* c) { return predicate(c); });
}

// Tells whether gathering pieces of a kind around this cell would change anything: there must be a
// place next to the group into which a piece could come, and a fitting piece elsewhere that could
// come there.
bool PomuMatrix::checkSkillTargetGather(const PomuCell* cell, int pomuId, int kind) const
{
    if (cell == nullptr || !holdsDeletableNormalPomu(cell, pomuId))
        return false;
    // The centre's group of the gathered kind, walls ignored; any piece of the kind counts.
    engine::RefPtr<PomuGroup> group = PomuGroup::create();
    PomuCell* centre = const_cast<PomuCell*>(cell);
    // The centre is part of the group even if it has another kind, because the gathering starts
    // from it.
    group->add(centre);
    group->scanCellChain(
        centre, [kind](PomuCell* c) { return c->getPomu() != nullptr && c->getPomu()->isEqualNormalPomuId(kind); },
        false);
    // A place is open if it holds an ordinary deletable piece that could be exchanged, or if it is
    // empty and not a goal.
    auto open = [&group](PomuCell* c) {
        if (group->contains(c))
            return false;
        return holdsDeletableNormal(c) || (c->getInner() == nullptr && !c->isGoalTypeCell());
    };
    for (PomuCell* member : group->getCells()) {
        if (member->getNeighborCellList(open, false).empty())
            continue;
        // One member with an open place is enough. The rest of the answer does not depend on the
        // member, so the search can end here with the question of whether a fitting piece lies
        // outside the group.
        return std::any_of(_cellList.begin(), _cellList.end(), [&group, kind](PomuCell* c) {
            return !group->contains(c) && holdsDeletableNormalPomu(c, kind);
        });
    }
    return false;
}

bool PomuMatrix::checkSkillTargetChangeChain(const PomuCell* cell, int pomuId) const
{
    if (cell == nullptr || !holdsDeletableNormalPomu(cell, pomuId))
        return false;
    // A changing chain needs at least one neighbour that can be changed: ordinary, deletable and
    // of another kind. If all neighbours already have this kind, the skill would have no effect
    // here.
    for (const PomuCell* n : cell->getNeighborCellList(nullptr, true))
        if (holdsDeletableNormal(n) && !n->getPomu()->isEqualPomuId(pomuId))
            return true;
    return false;
}
