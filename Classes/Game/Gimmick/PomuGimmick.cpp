/*
 * Builds the gimmick object that serves an id and holds the behaviour the gimmick classes share:
 * property answers, removal, changes into other ids and motion names. Creation goes from the
 * factory table through an initialiser to autorelease. The id set there drives most of what
 * follows, since GimmickInfo, the layer ranges and the animation names are looked up by it. The
 * timed flows share a pattern: store a callback under a key, play a motion, and run the callback
 * when the motion ends. A hit on a layered gimmick keeps the object and lowers its id by one.
 */
#include "Game/Gimmick/PomuGimmick.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/TutorialManager.h"
#include "Data/GimmickInfo.h"
#include "Game/Gimmick/PomuGimmickArrowChocolate.h"
#include "Game/Gimmick/PomuGimmickBar.h"
#include "Game/Gimmick/PomuGimmickBox.h"
#include "Game/Gimmick/PomuGimmickCookieCan.h"
#include "Game/Gimmick/PomuGimmickDango.h"
#include "Game/Gimmick/PomuGimmickDestination.h"
#include "Game/Gimmick/PomuGimmickJoining.h"
#include "Game/Gimmick/PomuGimmickLayered.h"
#include "Game/Gimmick/PomuGimmickMaker.h"
#include "Game/Gimmick/PomuGimmickNeriame.h"
#include "Game/Gimmick/PomuGimmickNumber.h"
#include "Game/Gimmick/PomuGimmickPopcorn.h"
#include "Game/Gimmick/PomuGimmickPopping.h"
#include "Game/Gimmick/PomuGimmickPortrait.h"
#include "Game/Gimmick/PomuGimmickRocketCandy.h"
#include "Game/Gimmick/PomuGimmickShell.h"
#include "Game/Gimmick/PomuGimmickWaffleMaker.h"
#include "Game/Gimmick/PomuGimmickWall.h"
#include "Game/Gimmick/PomuGimmickWarp.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/anim/ResourceManager.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <memory>
#include <new>

namespace {

constexpr int POMU_ID_INVALID = 0;
const char* const EFFECT_PLAYER_END_KEY = "gimmick_effect_player_end";
// A separate player without animation data still ends its motion after this many frames.
constexpr float MISSING_MOTION_FRAMES = 30.0f;


// A failed allocation gives null instead of throwing, and the creators pass that null on. The
// template gives each class a function of the same type, so that it can stand in the table.
template <class T> PomuGimmick* make() { return new (std::nothrow) T(); }

// Both ends of a row are inclusive; a single id has first equal to last.
struct FactoryRow {
    GimmickId first;
    GimmickId last;
    PomuGimmick* (*make)();
};

// Sorted by id; every id without a row is a plain PomuGimmick.
constexpr FactoryRow FACTORY_ROWS[] = {
    {111, 112, make<PomuGimmickSoda>},
    {121, 122, make<PomuGimmickSoda>},
    {131, 132, make<PomuGimmickSoda>},
    {141, 142, make<PomuGimmickSoda>},
    {151, 151, make<PomuGimmickWall>},
    {152, 152, make<PomuGimmickWallProtrude>},
    {153, 153, make<PomuGimmickWallWhite>},
    {161, 161, make<PomuGimmickSpringOutSoda>},
    {220, 229, make<PomuGimmickBox>},
    {301, 305, make<PomuGimmickJelly>},
    {311, 311, make<PomuGimmickJellyMaterial>},
    {361, 365, make<PomuGimmickJelly>},
    {371, 375, make<PomuGimmickJelly>},
    {501, 504, make<PomuGimmickDount>},
    {601, 601, make<PomuGimmickChocolatePortrait>},
    {611, 611, make<PomuGimmickChocolatePortraitChange>},
    {801, 801, make<PomuGimmickCottonCandy>},
    {891, 891, make<PomuGimmickCottonCandyMaker>},
    {900, 909, make<PomuGimmickBalloonMoveUp>},
    {910, 915, make<PomuGimmickBalloonKey>},
    {1001, 1001, make<PomuGimmickPopcorn>},
    {1011, 1011, make<PomuGimmickBigPopcorn>},
    {1101, 1101, make<PomuGimmickCookieCan>},
    {1201, 1201, make<PomuGimmickJellyPortrait>},
    {1491, 1491, make<PomuGimmickWaffleMaker>},
    {1492, 1492, make<PomuGimmickWaffleMakerPortrait>},
    {1511, 1511, make<PomuGimmickJuicer>},
    {1611, 1611, make<PomuGimmickArrowChocolate>},
    {1621, 1621, make<PomuGimmickArrowChocolate>},
    {1631, 1631, make<PomuGimmickArrowChocolate>},
    {1641, 1641, make<PomuGimmickArrowChocolate>},
    {1651, 1651, make<PomuGimmickArrowChocolate>},
    {1661, 1661, make<PomuGimmickArrowChocolate>},
    {1691, 1691, make<PomuGimmickArrowChocolate>},
    {1711, 1711, make<PomuGimmickArrowChocolateSpin>},
    {1721, 1721, make<PomuGimmickArrowChocolateSpin>},
    {1731, 1731, make<PomuGimmickArrowChocolateSpin>},
    {1741, 1741, make<PomuGimmickArrowChocolateSpin>},
    {1751, 1751, make<PomuGimmickArrowChocolateSpin>},
    {1761, 1761, make<PomuGimmickArrowChocolateSpin>},
    {1791, 1791, make<PomuGimmickArrowChocolateSpin>},
    {1801, 1801, make<PomuGimmickFortuneCookie>},
    {1991, 1991, make<PomuGimmickMarshmallowCup>},
    {2001, 2001, make<PomuGimmickMacaronPortrait>},
    {2102, 2109, make<PomuGimmickCreamEclair>},
    {2112, 2119, make<PomuGimmickCreamEclair>},
    {2201, 2204, make<PomuGimmickMacaronMaker>},
    {2301, 2301, make<PomuGimmickCookieCanPortrait>},
    {2401, 2401, make<PomuGimmickMacaronPortraitChange>},
    {2501, 2504, make<PomuGimmickJellyMaker>},
    {2511, 2514, make<PomuGimmickCoffeeJellyMaker>},
    {2701, 2706, make<PomuGimmickRocketCandy>},
    {2801, 2809, make<PomuGimmickNumberMacaron>},
    {2901, 2905, make<PomuGimmickJelly>},
    {3001, 3002, make<PomuGimmickBubbleGum>},
    {3101, 3101, make<PomuGimmickPoppinCandy>},
    {3201, 3204, make<PomuGimmickParfaitPortrait>},
    {3301, 3301, make<PomuGimmickSweetTea>},
    {3311, 3313, make<PomuGimmickSugarCube>},
    {3401, 3403, make<PomuGimmickCandyBox>},
    {3601, 3603, make<PomuGimmickAgar>},
    {3791, 3791, make<PomuGimmickJellyBeansCup>},
    {3801, 3801, make<PomuGimmickHotCake>},
    {3802, 3802, make<PomuGimmickHotCakeMaterial>},
    {3803, 3803, make<PomuGimmickHotCakePlate>},
    {3901, 3901, make<PomuGimmickSconeSmall>},
    {3902, 3902, make<PomuGimmickSconeBig>},
    {4001, 4002, make<PomuGimmickCaramelPortrait>},
    {4101, 4103, make<PomuGimmickDrumMaker>},
    {4201, 4203, make<PomuGimmickDrumMaker>},
    {4301, 4303, make<PomuGimmickDrumMaker>},
    {4401, 4401, make<PomuGimmickNeriame>},
    {4402, 4402, make<PomuGimmickNeriameBottle>},
    {4501, 4501, make<PomuGimmickDorayakiPortrait>},
    {4502, 4502, make<PomuGimmickDorayaki>},
    {4503, 4503, make<PomuGimmickDorayakiPortraitMaker>},
    {4602, 4602, make<PomuGimmickJuicer>},
    {4604, 4605, make<PomuGimmickFruit>},
    {4701, 4704, make<PomuGimmickIceMaker>},
    {4801, 4808, make<PomuGimmickDango>},
    {4901, 4901, make<PomuGimmickGulpColaIn>},
    {5001, 5001, make<PomuGimmickFluffyDount>},
    {5101, 5105, make<PomuGimmickSweetsBox>},
    {5111, 5115, make<PomuGimmickIchigoDaifuku>},
    {5120, 5120, make<PomuGimmickChocolateChipCookie>},
    {5131, 5134, make<PomuGimmickTurnSwitch>},
    {5152, 5152, make<PomuGimmickMarshmallowCupPortrait>},
    {5160, 5170, make<PomuGimmickColorfulChocolate>},
    {5180, 5182, make<PomuGimmickTaiyaki>},
    {5190, 5193, make<PomuGimmickMacaronPortraitMaker>},
    {5201, 5202, make<PomuGimmickSweetsBalloon>},
    {5210, 5218, make<PomuGimmickKaminariOkoshi>},
    {5221, 5228, make<PomuGimmickKaminariOkoshi>},
    {5230, 5233, make<PomuGimmickChocolatePortraitMaker>},
    {5250, 5256, make<PomuGimmickSakuraMochi>},
    {5261, 5269, make<PomuGimmickNumberJelly>},
    {5270, 5270, make<PomuGimmickExtendNeriame>},
    {5271, 5271, make<PomuGimmickExtendNeriameBottle>},
    {5280, 5283, make<PomuGimmickCaramelMaker>},
    {5290, 5299, make<PomuGimmickMonakaCandyApple>},
    {5300, 5300, make<PomuGimmickColorfulCottonCandyMaker>},
    {5301, 5304, make<PomuGimmickColorfulCottonCandy>},
    {5310, 5313, make<PomuGimmickBaumkuchen>},
    {5320, 5323, make<PomuGimmickJellyPortraitMaker>},
    {5330, 5339, make<PomuGimmickChocoTamago>},
    {5340, 5346, make<PomuGimmickMitarashiDango>},
    {5350, 5350, make<PomuGimmickAssortmentCookieCan>},
    {5351, 5354, make<PomuGimmickCookie>},
    {5360, 5362, make<PomuGimmickSoftCream>},
    {5363, 5366, make<PomuGimmickSoftCreamMaker>},
};

// The lookup below is a binary search: rows must be ranges in ascending order that never overlap.
constexpr bool rowsAscendAndApart()
{
    const std::size_t count = sizeof FACTORY_ROWS / sizeof FACTORY_ROWS[0];
    for (std::size_t i = 0; i < count; ++i) {
        if (FACTORY_ROWS[i].first > FACTORY_ROWS[i].last)
            return false;
        // Equal ends are refused too, because both are inclusive: a row ending at 112 followed by
        // one starting at 112 would claim that id twice.
        if (i + 1 < count && FACTORY_ROWS[i].last >= FACTORY_ROWS[i + 1].first)
            return false;
    }
    return true;
}
// A row added out of order stops the build here instead of sending an id to the wrong class at run
// time.
static_assert(rowsAscendAndApart(), "factory rows must ascend without overlapping");

// A new, constructed but uninitialised gimmick of the class serving `id`; null when allocation fails.
PomuGimmick* newGimmickForId(GimmickId id)
{
    const auto* end = std::end(FACTORY_ROWS);
    // Finds the first row whose last id is not below the one asked for. For 122 that is 121 to
    // 122, a match. For 115 it is the same row, but its first id lies above 115, so the plain
    // class serves it.
    const auto* row = std::lower_bound(std::begin(FACTORY_ROWS), end, id,
                                       [](const FactoryRow& r, GimmickId v) { return r.last < v; });
    if (row != end && row->first <= id)
        return row->make();
    return make<PomuGimmick>();
}

// Hands a freshly initialised gimmick to reference counting, or destroys it when its initialiser failed.
PomuGimmick* adopt(PomuGimmick* g, bool ok)
{
    if (g == nullptr)
        return nullptr;
    // The object has not been handed to autorelease yet, so a plain delete is the right way to end
    // it.
    if (!ok) {
        delete g;
        return nullptr;
    }
    g->autorelease();
    return g;
}

// Both ends of a pair count as inside, and the pairs may stand in any order.
bool inAny(GimmickId id, std::initializer_list<std::pair<GimmickId, GimmickId>> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [id](const std::pair<GimmickId, GimmickId>& r) { return id >= r.first && id <= r.second; });
}

} // namespace

// --- creation ----------------------------------------------------------------------------------------------

PomuGimmick* PomuGimmick::createWithGimmickId(GimmickId id) { return createWithVariables(id, 0, 0); }

PomuGimmick* PomuGimmick::createWithVariables(GimmickId id, int pomuId, GimmickId insideId)
{
    PomuGimmick* g = newGimmickForId(id);
    // The null test stands first so that a failed allocation never reaches the initialiser.
    return adopt(g, g != nullptr && g->initWithGimmickId(id, pomuId, insideId));
}

PomuGimmick* PomuGimmick::createWithGimmickForImageOnly(GimmickId id) { return createWithGimmickForImageOnly(id, 0); }

PomuGimmick* PomuGimmick::createWithGimmickForImageOnly(GimmickId id, int pomuId)
{
    PomuGimmick* g = newGimmickForId(id);
    return adopt(g, g != nullptr && g->initWithGimmickForImageOnly(id, pomuId));
}

// Sets what depends on the id. The change flows call it again, so a gimmick that turns into
// another id starts with no hits and with the delete count of the new id.
void PomuGimmick::init(GimmickId id)
{
    setGimmickId(id);
    resetTargetedCount();
    setTargetMax(GimmickInfo::getDeleteCount(id));
}

bool PomuGimmick::initWithGimmickId(GimmickId id, int pomuId, GimmickId insideId)
{
    // Conversion comes first, so that the counts, the pomu id and the base all work with the final
    // id.
    id = convertGimmickId(id);
    // Only the box keeps an inside kind; the inside id may itself be a random kind.
    if (id == 221)
        _insideGimmickId = convertGimmickId(insideId);
    init(id);
    return PomuBase::initWithVariables(id, pomuId);
}

// Goes round PomuBase's initialiser and makes just a main player resting in the STOP motion, for a
// gimmick that is only looked at.
bool PomuGimmick::initWithGimmickForImageOnly(GimmickId id, int pomuId)
{
    if (!engine::Node::init())
        return false;
    _imageOnly = true;
    id = convertGimmickId(id);
    init(id);
    setPomuId(pomuId, id);
    _mainPlayer = createPlayer("");
    addChild(_mainPlayer, 0, 0);
    playAnime(STOP, 1);
    return true;
}

// Leaves the id as it is; both initialisers send their id through here before using it.
GimmickId PomuGimmick::convertGimmickId(GimmickId id) { return id; }

// --- property answers --------------------------------------------------------------------------------------

bool PomuGimmick::isOuter() const { return GimmickInfo::isOuterGimmick(getGimmickId()); }

bool PomuGimmick::isBlocking() const { return GimmickInfo::isBlocking(getGimmickId()); }

bool PomuGimmick::isBlockingButDeletable() const { return GimmickInfo::isBlockingButDeletable(getGimmickId()); }

bool PomuGimmick::isMove() const { return GimmickInfo::isMoveGimmick(getGimmickId()); }

bool PomuGimmick::isDeletableGimmick() const { return GimmickInfo::isDeletableGimmick(getGimmickId()); }

// A gimmick without a cell, or on a cell without an outer gimmick, counts as not blocked.
bool PomuGimmick::isOuterBlocking() const
{
    const PomuGimmick* outer = _cell != nullptr ? _cell->getOuterGimmick() : nullptr;
    return outer != nullptr && outer->isBlocking();
}

bool PomuGimmick::isOuterBlockingButDeletable() const
{
    const PomuGimmick* outer = _cell != nullptr ? _cell->getOuterGimmick() : nullptr;
    return outer != nullptr && outer->isBlockingButDeletable();
}

bool PomuGimmick::isPossibleGulp(const PomuBase*) const { return false; }

// Answers for the gimmick's own cell; the cell passed in is not read. An outer gimmick that does
// not block needs a pomu on its cell, while a blocking one can go by itself. An inner gimmick is
// free unless a blocking outer one lies over it, and then that one's own deletable answer decides.
bool PomuGimmick::isDeletable(const PomuCell*) const
{
    if (isNeverDeletable())
        return false;
    if (isOuter())
        return isBlocking() || (_cell != nullptr && _cell->hasPomu());
    const PomuGimmick* outer = _cell != nullptr ? _cell->getOuterGimmick() : nullptr;
    // The comparison with this keeps a gimmick from being held back by itself.
    if (outer == nullptr || outer == this || !outer->isBlocking())
        return true;
    return outer->isBlockingButDeletable();
}

// Outer gimmicks never count as movable, and an inner one is held in place by a blocking outer
// one.
bool PomuGimmick::isMovable() const
{
    if (!isMove() || isOuter())
        return false;
    return !isOuterBlocking();
}

// The null cell is enough because isDeletable looks at _cell instead.
bool PomuGimmick::isShuffleable() const { return isMovable() && isDeletable(nullptr); }

bool PomuGimmick::isFillable() const { return isOuter() && !isBlocking(); }

// The ids that still have a layer beneath them, which is always the id one lower. The lowest id of
// a stack is left out: 402 to 407 are listed but 401 is not, so 403 goes to 402, then to 401, and
// the next hit removes it. A new layered kind has to follow the same numbering.
bool PomuGimmick::isLayeredId(GimmickId id)
{
    return inAny(id, {{202, 203}, {402, 407}, {502, 504}, {702, 703}, {1302, 1302}, {1322, 1322}, {2602, 2602},
                      {3312, 3313}, {3502, 3504}, {4002, 4002}, {5142, 5142}, {5241, 5243}});
}

// A layered gimmick stays on its cell after a hit, so the cell does not become free to fill.
bool PomuGimmick::isFillableOnDeleted() const { return !isLayeredId(getGimmickId()); }

// Only the id decides here; the colour of the deleted pomu and the two cells are not looked at.
bool PomuGimmick::isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const
{
    return inAny(getGimmickId(), {{201, 203}, {231, 231}, {401, 407}, {1301, 1302}, {1321, 1322}, {1401, 1402},
                                  {2601, 2601}, {3501, 3504}, {5142, 5142}, {5240, 5243}});
}

bool PomuGimmick::isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                         const PomuCell* gimmickCell,
                                                         const std::vector<PomuGimmick*>&) const
{
    // The list of gimmicks is not used; the answer is that of the shorter form.
    return isDeletableOnNeighborPomuDeletedNormal(pomuId, deletedCell, gimmickCell);
}

bool PomuGimmick::isFgPlayerNeeded() const
{
    // Inner gimmicks do without a foreground player, and so do the outer ids listed below.
    if (!isOuter())
        return false;
    const GimmickId id = getGimmickId();
    return id != 1511 && id != 3301 && id != 3803 && id != 4503 && id != 4602;
}

// --- hits and removal --------------------------------------------------------------------------------------

void PomuGimmick::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // Takes one layer off, for example 403 becomes 402, and the gimmick stays on its cell. The
    // delete-all flag skips this, so a whole stack goes in one removal.
    if (isLayeredId(getGimmickId()) && !getIsDeleteAllDecoFlg()) {
        changeGimmick(getGimmickId() - 1, getPomuId(), delayFrames, std::move(fn));
        return;
    }
    deleteFromCell(std::move(fn), delayFrames, false, 3);
}

// This version does nothing and does not run the callback handed in.
void PomuGimmick::removeGimmick(std::function<void()>, int) {}

void PomuGimmick::setFlg(int) {}

void PomuGimmick::clearCell()
{
    if (isOuter()) {
        // The cell is cleared only while it still points here, so a gimmick that has already taken
        // the place is not thrown out.
        if (_cell != nullptr && _cell->getOuterGimmick() == this)
            _cell->setOuterGimmick(nullptr);
        return;
    }
    // An inner gimmick may stand on several cells, and each one that still holds it has to let go.
    for (PomuCell* c : getPomuCellList()) {
        if (c != nullptr && c->getInnerGimmickRaw() == this)
            c->setInnerGimmick(nullptr);
    }
}

// With the delete-all flag set, the count is taken under the id from getOrgGimmickId, the same id
// getAnmName asks about when it chooses the delete motion.
void PomuGimmick::decrementCountOnDeleteFromCell()
{
    const GimmickId id = getGimmickId();
    takeMissionCount(getIsDeleteAllDecoFlg() ? GimmickInfo::getOrgGimmickId(id) : id);
}

void PomuGimmick::takeMissionCount(GimmickId missionId)
{
    GameManager::getInstance()->getGameData()->decrementGimmickCount(missionId);
}

void PomuGimmick::deleteActionCallback(engine::Node*) { doCallback(FID_ON_DELETING); }

// The step is stored after the common preparation, so that nothing kept there under the same key
// can replace it.
void PomuGimmick::deleteCommonPreProcWith(std::function<void()> step)
{
    deleteCommonPreProc(nullptr);
    storeCallback(std::move(step), FID_ON_DELETING);
}

// First half of a delayed pop: it prepares the removal and sets the ready flag later, and
// popOntoTwoCells then reads that flag. The flag is captured by reference and written after this
// call has returned, so it must live as long as the gimmick; a local variable would not do.
void PomuGimmick::deleteForPop(std::function<void()> fn, int delayFrames, std::function<void()> removal, bool& ready)
{
    storeWaitCallback(std::move(fn), 1);
    deleteCommonPreProcWith(std::move(removal));
    // The extra frame means that even a delay of 0 sets the flag after this call, not during it.
    CommonUtil::DelayFrame(
        this,
        [this, &ready] {
            ready = true;
            doWaitCallback();
        },
        delayFrames + 1);
}

// Second half of the pop: plays the delete motion and sends something to two cells, then removes
// the gimmick when all of it is over. The launch function must call doWaitCallback once for each
// target it is given, or the gimmick stays.
void PomuGimmick::popOntoTwoCells(std::function<void()> fn, bool& ready,
                                  const std::function<void(int, PomuCell*, engine::Node*)>& launch)
{
    // Without the flag there is no pop, but fn still runs so that the caller is not held up.
    if (!ready) {
        if (fn)
            fn();
        return;
    }
    // Cleared at once, so a second call during the motion does not start another pop.
    ready = false;
    // Waits for three ends: the delete motion and one for each of the two targets.
    storeWaitCallback(
        [this, fn = std::move(fn)] {
            // The steps below may release the last reference to the gimmick while this closure is
            // still using it.
            keepAliveThisFrame();
            doCallback(FID_ON_DELETING);
            if (fn)
                fn();
            removeFromParent();
        },
        3);
    playPomuAnime(DELETE, [this](engine::Node*) {
        // Cleared so that the end of the motion is counted only once.
        clearMainPlayEndCallback();
        doWaitCallback();
    });
    PomuMatrix* board = getMatrix();
    engine::Node* layer = board != nullptr ? board->getEffectLayer() : nullptr;
    // Without an effect layer the launched nodes go on the parent, or on the gimmick itself when
    // it has none.
    if (layer == nullptr)
        layer = getParent() != nullptr ? getParent() : this;
    for (int i = 1; i <= 2; ++i) {
        // A missing target is counted off at once; with no cell left at all, the end of the delete
        // motion alone finishes the pop.
        PomuCell* target = board != nullptr ? board->getGimmickChangeableCell(nullptr) : nullptr;
        if (target == nullptr)
            doWaitCallback();
        else
            launch(i, target, layer);
    }
}

void PomuGimmick::dispatchMissionAs(GimmickId missionId)
{
    // Reads the main player's position, so it has to be called while that player exists.
    dispatchDeleteMissionEvent(missionId, POMU_ID_INVALID, POMU_ID_INVALID, _mainPlayer->getPosition(), true);
}

// --- reactions ---------------------------------------------------------------------------------------------

void PomuGimmick::playPomuUnselectable()
{
    // getAnmName gives id 101 no motion name, so there is nothing to play for it.
    if (getGimmickId() == 101)
        return;
    PomuBase::playPomuUnselectable();
    if (_buttonPlayer != nullptr)
        makeButton();
}

void PomuGimmick::playActiveSkillAnime(SkillType, int, std::function<void()>, int, int)
{
    playPomuStop();
    // setSsbpData binds this type to the shared "ch_puzzle" data on the effect player, not to the
    // gimmick's own data.
    playPomuEffect(DELETE_OVER, 1, 0);
}

// The callback runs while the gimmick is still on its cell; the removal comes after it.
void PomuGimmick::actionAnimation(std::function<void()> fn)
{
    playPomuAnime(ANIME_ACT, [this, fn = std::move(fn)](engine::Node*) {
        clearMainPlayEndCallback();
        if (fn)
            fn();
        removeFromCell();
    });
}

// Like playGrowth2 and playWait, it stores the callback, resets the position and plays once. At
// the end the gimmick goes back to its resting motion before the callback runs, so the callback
// may start another motion without having it overwritten.
void PomuGimmick::playGrowth(std::function<void()> fn)
{
    storeCallback(std::move(fn), FID_ON_APPEAR);
    resetPosition();
    playPomuAnime(GROWTH, [this](engine::Node*) {
        playPomuStop();
        doCallback(FID_ON_APPEAR);
    });
}

void PomuGimmick::playGrowth2(std::function<void()> fn)
{
    storeCallback(std::move(fn), FID_ON_APPEAR);
    resetPosition();
    // This type has no case in getAnmName below and would get an empty name there, so a class that
    // uses it needs a name of its own for it.
    playPomuAnime(static_cast<EAnimeType>(56), [this](engine::Node*) {
        playPomuStop();
        doCallback(FID_ON_APPEAR);
    });
}

void PomuGimmick::playWait(std::function<void()> fn)
{
    storeCallback(std::move(fn), FID_ON_WAIT);
    resetPosition();
    playPomuAnime(WAIT, [this](engine::Node*) {
        playPomuStop();
        doCallback(FID_ON_WAIT);
    });
}

// Ends in the WAIT motion instead of the resting one, and leaves the position alone.
void PomuGimmick::playAction(std::function<void()> fn)
{
    storeCallback(std::move(fn), FID_ON_ACTION);
    playPomuAnime(ANIME_ACT, [this](engine::Node*) {
        // Cleared before WAIT is played, or the end of WAIT would run this closure again.
        clearMainPlayEndCallback();
        playAnime(WAIT, 1);
        doCallback(FID_ON_ACTION);
    });
}

// --- change flows ------------------------------------------------------------------------------------------

void PomuGimmick::playChangeFlow(EAnimeType motion, int delayFrames, bool deleteSound, std::function<void()> onChange)
{
    // Shared by the four flows below, which differ in the motion, the sound and what happens at
    // the end. The gimmick keeps its old id through the delay and the motion; onChange is what
    // gives it the new one.
    storeCallback(std::move(onChange), FID_ON_CHANGE);
    // The end callback of an earlier motion is dropped first, or it could fire during the delay.
    clearMainPlayEndCallback();
    playAnime(STOP, 1);
    CommonUtil::DelayFrame(
        this,
        [this, motion, deleteSound] {
            // The id is read when the delay is over and is still the old one, so the sound belongs
            // to the layer being lost.
            if (deleteSound)
                playDeleteSE(getGimmickId(), 0, 3);
            playPomuAnime(motion, [this](engine::Node*) {
                clearMainPlayEndCallback();
                doCallback(FID_ON_CHANGE);
            });
        },
        delayFrames);
}

void PomuGimmick::changeGimmick(GimmickId newId, int pomuId, int delayFrames, std::function<void()> fn)
{
    playChangeFlow(DELETE, delayFrames, true, [this, newId, pomuId, fn = std::move(fn)] {
        // The new id has to be set before the resting motion is played, because the motion's name
        // is built from it. Going from 403 to 402, the delete motion is that of "gi_00403" and the
        // rest that of "gi_00402".
        init(newId);
        setPomuId(pomuId, newId);
        playPomuStop();
        // Only this flow sets the flag; returning and switching leave it as it is.
        setChangeGimmickIdFlg(true);
        if (fn)
            fn();
    });
}

// Works like changeGimmick but without the delete sound, and the pomu id stays the same.
// switchGimmick differs from it only in the motion.
void PomuGimmick::returnOriginalGimmick(GimmickId id, std::function<void()> fn, int delayFrames)
{
    playChangeFlow(ANIME_RETURN, delayFrames, false, [this, id, fn = std::move(fn)] {
        init(id);
        playPomuStop();
        if (fn)
            fn();
    });
}

void PomuGimmick::switchGimmick(GimmickId id, std::function<void()> fn, int delayFrames)
{
    playChangeFlow(ANIME_SWITCH, delayFrames, false, [this, id, fn = std::move(fn)] {
        init(id);
        playPomuStop();
        if (fn)
            fn();
    });
}

// Replaces the gimmick with a super pomu: the gimmick leaves its cell, and an event carries the
// id, the pomu id and the place to whoever adds the pomu.
void PomuGimmick::changeSuperPomu(GimmickId superPomuId, int delayFrames, std::function<void()> fn)
{
    playChangeFlow(DELETE, delayFrames, true, [this, superPomuId, fn = std::move(fn)] {
        // The cell may be gone with the board; the event then carries no place.
        const int x = _cell != nullptr ? _cell->getIndex().x : -1;
        const int y = _cell != nullptr ? _cell->getIndex().y : -1;
        // The place was read above, and the cell is emptied before the event so that a listener
        // finds it free.
        clearCell();
        EventManager::dispatchMatrixAddPomuEvent(superPomuId, getPomuId(), x, y);
        if (fn)
            fn();
        // Comes last, as it may end the gimmick's life.
        removeFromParent();
    });
}

// --- motion names and data ---------------------------------------------------------------------------------

const std::string& PomuGimmick::formatAnmName(const char* format, ...)
{
    char buf[128];
    va_list args;
    va_start(args, format);
    // A name longer than 127 characters is cut short, not written past the buffer.
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    // The returned reference points to this member, so the next name asked for overwrites it; a
    // caller that needs both has to copy the first.
    _anmName = buf;
    return _anmName;
}

// Turns a motion type into "<animation>/<motion>" with the id padded to five digits: type 2 of
// 5180 gives "gi_05180_appear/appear". An unknown type and id 101 give an empty name. The second
// argument is not touched.
const std::string& PomuGimmick::getAnmName(EAnimeType type, int&)
{
    const GimmickId id = getGimmickId();
    if (id == 101) {
        _anmName.clear();
        return _anmName;
    }
    const bool turnedAround = turned();
    switch (static_cast<int>(type)) {
    case 0:
    case 1:
    case 16:
    case 76:
        return formatAnmName("gi_%05d_wait/wait", id);
    case 2:
        return formatAnmName("gi_%05d_appear/appear", id);
    case 4: {
        // Asks about the same mission id that decrementCountOnDeleteFromCell takes its count from.
        const bool ongoing = getIsDeleteAllDecoFlg()
                                 ? PomuBase::isMissionOngoing(GimmickInfo::getOrgGimmickId(id), getPomuId())
                                 : isMissionOngoing();
        // "del_2" is for a gimmick whose mission is still running. While a tutorial plays it is
        // not used, and the motion is "del_all" or "del_1" whatever the mission says.
        if (ongoing && !TutorialManager::getInstance()->isPlaying())
            return formatAnmName("gi_%05d_del/del_2", id);
        return formatAnmName(getIsDeleteAllDecoFlg() ? "gi_%05d_del/del_all" : "gi_%05d_del/del_1", id);
    }
    case 11:
    case 51:
        return formatAnmName("gi_%05d_wait/glow", id);
    case 12:
        return formatAnmName(turnedAround ? "gi_%05d_turn/turn_l_1" : "gi_%05d_turn/turn_r_1", id);
    case 13:
        return formatAnmName(turnedAround ? "gi_%05d_turn/turn_l_2" : "gi_%05d_turn/turn_r_2", id);
    case 17:
        return formatAnmName("gi_%05d_wait/lock", id);
    case 21:
        // The same motion serves every gimmick, so no id goes into the name.
        return formatAnmName("ef_del_over/ef_del_over_01");
    case 27:
        return formatAnmName("gi_%05d_wait/dark", id);
    case 55:
        return formatAnmName("gi_%05d_growth/growth", id);
    case 58:
        return formatAnmName("gi_%05d_fade/fade", id);
    case 59:
        return formatAnmName("gi_%05d_warp/in", id);
    case 60:
        return formatAnmName("gi_%05d_warp/out", id);
    case 62:
        return formatAnmName("gi_%05d_act/act", id);
    case 63:
        return formatAnmName("gi_%05d_back/back", id);
    case 64:
        return formatAnmName("gi_%05d_return/return", id);
    case 65:
        return formatAnmName("gi_%05d_change/change", id);
    case 66:
        return formatAnmName(turnedAround ? "gi_%05d_change/change_l" : "gi_%05d_change/change_r", id);
    case 67:
        return formatAnmName("gi_%05d_change/change_wait", id);
    case 68:
        return formatAnmName("gi_%05d_change/change_stop", id);
    default:
        _anmName.clear();
        return _anmName;
    }
}

// Prefers the data made for the current map and falls back to the plain key when that data does
// not exist. On the dinner map 301 tries "gi_00301_di" and then "gi_00301". An event map never
// tries the dinner key, and the plain key is returned without a check.
std::string PomuGimmick::resolveSsbpDataKey(GimmickId id)
{
    const GameData* play = GameManager::getInstance()->getGameData();
    const ss::ResourceManager* files = ss::ResourceManager::getInstance();
    char buf[96];
    if (play->isEventMap()) {
        std::snprintf(buf, sizeof buf, "gi_%05d_%s", id, GameManager::getInstance()->getGameData()->getLastEventId().c_str());
        if (files->isDataKeyExists(buf))
            return buf;
    } else if (play->isDinnerMap()) {
        std::snprintf(buf, sizeof buf, "gi_%05d_di", id);
        if (files->isDataKeyExists(buf))
            return buf;
    }
    std::snprintf(buf, sizeof buf, "gi_%05d", id);
    return buf;
}

void PomuGimmick::setSsbpData(AnimationPlayer* player, GimmickId id) { bindData(player, resolveSsbpDataKey(id)); }

void PomuGimmick::setSsbpData(EAnimeType type)
{
    // Only the effect player is rebound here; the main players and the stored key keep the
    // gimmick's own data.
    if (type == DELETE_OVER) {
        bindData(_effectPlayer, "ch_puzzle");
        return;
    }
    _ssbpDataKey = resolveSsbpDataKey(getGimmickId());
    // Both players get the same key, as the parts of one gimmick may be split between them.
    bindData(_mainPlayer, _ssbpDataKey);
    bindData(_fgPlayer, _ssbpDataKey);
}

// --- helpers for the families ------------------------------------------------------------------------------

PomuCell* PomuGimmick::neighbor(const PomuCell* cell, int direction)
{
    // A null cell gives null, so steps can be chained over the edge of the board without a test in
    // between.
    if (cell == nullptr)
        return nullptr;
    switch (direction) {
    case PomuCell::BACK:
        return cell->getBack();
    case PomuCell::RIGHT_BACK:
        return cell->getRightBack();
    case PomuCell::RIGHT_FRONT:
        return cell->getRightFront();
    case PomuCell::FRONT:
        return cell->getFront();
    case PomuCell::LEFT_FRONT:
        return cell->getLeftFront();
    case PomuCell::LEFT_BACK:
        return cell->getLeftBack();
    default:
        return nullptr;
    }
}

void PomuGimmick::hidePart(AnimationPlayer* player, const char* part)
{
    if (player != nullptr)
        player->setPartVisible(part, false);
}

void PomuGimmick::removePartSprite(AnimationPlayer* player, const char* part)
{
    if (player == nullptr)
        return;
    // The player keeps its own reference to the sprite; taken off its parent it is no longer drawn.
    if (engine::Node* sprite = player->spriteOfPart(part))
        sprite->removeFromParent();
}

// On false the offset keeps the value it had, so a caller may fill in a default beforehand.
bool PomuGimmick::getPartOffset(AnimationPlayer* player, const char* part, engine::Vec2& offset)
{
    ss::PartState state;
    if (player == nullptr || player->indexOfPart(part) < 0 || !player->getPartState(state, part))
        return false;
    offset = engine::Vec2(state.x, state.y);
    return true;
}

// The data id may differ from the gimmick's own id. With a null parent the caller has to attach
// the player.
AnimationPlayer* PomuGimmick::makeEffectPlayer(GimmickId dataId, engine::Node* parent, const engine::Vec2& position)
{
    AnimationPlayer* player = AnimationPlayer::create(resolveSsbpDataKey(dataId));
    player->setPosition(position);
    if (parent != nullptr)
        parent->addChild(player);
    return player;
}

void PomuGimmick::playOnPlayer(AnimationPlayer* player, const std::string& motion, std::function<void()> onEnd)
{
    // The player is named after its motion, so the board's flying sprites can be told apart.
    player->setName(motion);
    // Cancels the fallback timer of an earlier motion on this player, which would otherwise end
    // the new one too soon.
    player->unschedule(EFFECT_PLAYER_END_KEY);
    // The copies of finish share one function, and the first run takes it out, so onEnd runs at
    // most once even if the play end is reported again.
    auto end = std::make_shared<std::function<void()>>(std::move(onEnd));
    auto finish = [end] {
        // Moved to a local before the call, because onEnd may remove the player together with the
        // closure that holds it.
        std::function<void()> fn = std::move(*end);
        *end = nullptr;
        if (fn)
            fn();
    };
    if (player->hasData() && player->isAnimeExist(motion) && player->play(motion, 1)) {
        player->setPlayEndCallback([finish](ss::Player*) { finish(); });
        return;
    }
    // Without a playable motion the end still comes, 30 frames later, so a flow that waits for it
    // is not stuck.
    player->scheduleOnce([finish](float) { finish(); }, CommonUtil::FrameToSec(MISSING_MOTION_FRAMES),
                         EFFECT_PLAYER_END_KEY);
}

// Deliveries run one after another in the order they were asked for. Each step is given a function
// that it must call when it is done; until then the rest of the queue waits.
void PomuGimmick::runDeliveryInTurn(std::function<void(std::function<void()>)> step, std::function<void()> fn)
{
    _deliveries.emplace_back(std::move(step), std::move(fn));
    if (!_deliveryPlaying)
        startNextDelivery();
}

void PomuGimmick::startNextDelivery()
{
    if (_deliveries.empty()) {
        _deliveryPlaying = false;
        return;
    }
    _deliveryPlaying = true;
    auto [step, fn] = std::move(_deliveries.front());
    // The entry leaves the queue before its step runs, since a step may finish at once and come
    // back here from inside the call.
    _deliveries.pop_front();
    step([this, fn = std::move(fn)] {
        // fn may let go of the gimmick, which is still needed to start the next delivery.
        keepAliveThisFrame();
        if (fn)
            fn();
        // Comes after fn, with the playing mark still set, so a delivery added inside fn joins the
        // queue and does not start beside the others.
        startNextDelivery();
    });
}

void PomuGimmick::hideJellyCoverParts()
{
    // The piece under the cover shows through the main player; the cover's top lies on the foreground player.
    removePartSprite(_mainPlayer, "ch_dummy");
    // Without a foreground player the main one has to draw the whole cover, so its remaining parts
    // stay.
    if (_fgPlayer == nullptr)
        return;
    // Both players carry the same data, so each picture is left on one of them only: 1, 4, 5 and 6
    // are drawn by the foreground player, 2 and 3 by the main one.
    for (const char* part : {"gi_img_1", "gi_img_4", "gi_glow_1", "gi_glow"})
        hidePart(_mainPlayer, part);
    removePartSprite(_mainPlayer, "gi_img_5");
    removePartSprite(_mainPlayer, "gi_img_6");
    removePartSprite(_fgPlayer, "ch_dummy");
    for (const char* part : {"gi_img_2", "gi_img_3", "gi_glow_2"})
        hidePart(_fgPlayer, part);
}
