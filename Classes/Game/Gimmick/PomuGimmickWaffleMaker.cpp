/*
 * Gimmicks that stay in their cell and hand out an item per hit, with the item's remaining mission
 * count as their only stock. A hit stores the caller's completion and the item's mission event,
 * plays a motion, fires the event through the deleting callback, returns to the idle loop and only
 * then releases the completion. Waffle makers take hits even when the mission is met, while cups
 * refuse them. A cup leaves the board through removeGimmick, which is separate from a hit.
 */
#include "Game/Gimmick/PomuGimmickWaffleMaker.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"

namespace {

// Maps a maker or cup to its item, for example 3791 to 3701; an id without an entry counts as its
// own item.
GimmickId insideOf(GimmickId id)
{
    switch (id) {
    case 1491:
        return 1401;
    case 1492:
        return 1402;
    case 3791:
        return 3701;
    case 1991:
        return 1901;
    case 5152:
        return 5151;
    default:
        return id;
    }
}

} // namespace

// --- waffle makers -----------------------------------------------------------------------------------------

GimmickId PomuGimmickWaffleMaker::getInsideGimmickId() const
{
    return insideOf(getGimmickId());
}

// Reads the live mission count on each call, so the answer can change between two hits without any
// call on this gimmick.
bool PomuGimmickWaffleMaker::hasItemsLeft() const
{
    return GameManager::getInstance()->getGameData()->getMissionResidualCount(getInsideGimmickId(), -1) > 0;
}

bool PomuGimmickWaffleMaker::isDeletable(const PomuCell*) const
{
    return !isOuterBlocking();
}

bool PomuGimmickWaffleMaker::isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                                    const PomuCell*) const
{
    return true;
}

// deleteGimmick does not lower the count itself, but it chooses its motion by what is left, so
// this has to run first.
void PomuGimmickWaffleMaker::decrementCountOnDeleteFromCell()
{
    takeMissionCount(getInsideGimmickId());
}

// Has to be called before the hit's motion starts, since the end of that motion releases what is
// stored here.
void PomuGimmickWaffleMaker::startHandOut(std::function<void()> fn)
{
    storeWaitCallback(std::move(fn), 1);
    const GimmickId item = getInsideGimmickId();
    deleteCommonPreProcWith([this, item] {
        dispatchDeleteMissionEvent(item, getPomuId(), getBossId(), _mainPlayer->getPosition(), true);
    });
}

// With two items needed before the hit, one is left after counting and DELETE_SUPER plays; with
// one needed, none is left and DELETE plays.
void PomuGimmickWaffleMaker::deleteGimmick(std::function<void()> fn, int)
{
    startHandOut(std::move(fn));
    // Asked after this hit's item was counted; a met mission still gets its items, with the plain look.
    playPomuAnime(hasItemsLeft() ? DELETE_SUPER : DELETE, [this](engine::Node*) {
        clearMainPlayEndCallback();
        doCallback(FID_ON_DELETING);
        playPomuAnime(ANIME_CHANGE_WAIT, [this](engine::Node*) {
            clearMainPlayEndCallback();
            // The idle loop starts before the completion is released, so the caller continues with
            // the maker already at rest.
            playPomuAnimeLoop(WAIT);
            doWaitCallback();
        });
    });
}

const std::string& PomuGimmickWaffleMaker::getAnmName(EAnimeType type, int& loop)
{
    const GimmickId id = getGimmickId();
    switch (static_cast<int>(type)) {
    case 0:
    case 1:
    case 16:
        // These types force loop to 0, while 2 and 76 use the same motion but leave the caller's
        // loop value alone.
        loop = 0;
        return formatAnmName("gi_%05d_wait/wait", id);
    case 2:
    case 76:
        return formatAnmName("gi_%05d_wait/wait", id);
    case 4:
        return formatAnmName("gi_%05d_del/del_1", id);
    case 5:
        return formatAnmName("gi_%05d_del/del_2", id);
    default:
        return PomuGimmick::getAnmName(type, loop);
    }
}

// Replaces the parent's unconditional yes with a match on the deleted group's pomu id.
bool PomuGimmickWaffleMakerPortrait::isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell*,
                                                                            const PomuCell*) const
{
    return isEqualPomuId(pomuId);
}

void PomuGimmickWaffleMakerPortrait::changePartCell(EAnimeType)
{
    CommonUtil::changePomuCell(_mainPlayer, getPomuId());
}

// --- cups --------------------------------------------------------------------------------------------------

bool PomuGimmickMarshmallowCup::isDeletable(const PomuCell*) const
{
    // Once the mission is met the cup takes no more hits; the neighbour check below tests the same
    // count so that both agree.
    return !isOuterBlocking() && hasItemsLeft();
}

bool PomuGimmickMarshmallowCup::isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                                       const PomuCell*) const
{
    return hasItemsLeft();
}

// Always plays DELETE, because a cup keeps DELETE_SUPER for its removal.
void PomuGimmickMarshmallowCup::deleteGimmick(std::function<void()> fn, int)
{
    startHandOut(std::move(fn));
    playPomuAnime(DELETE, [this](engine::Node*) {
        clearMainPlayEndCallback();
        doCallback(FID_ON_DELETING);
        playPomuAnimeLoop(WAIT);
        doWaitCallback();
    });
}

void PomuGimmickMarshmallowCup::removeGimmick(std::function<void()> fn, int delayFrames)
{
    // Stored now but run only when the DELETE_SUPER motion ends, after the delay.
    storeCallback(
        [this, fn = std::move(fn)] {
            // removeFromParent below can drop the last reference, so the object is held until this
            // callback has returned.
            keepAliveThisFrame();
            // The cell is cleared before fn runs, so the caller already finds the cup gone from
            // it.
            clearCell();
            if (fn)
                fn();
            removeFromParent();
        },
        FID_ON_REMOVE);
    playDeleteSE(getGimmickId(), delayFrames, 3);
    // Dropping the end callback keeps a hand-out that is still playing from starting the idle loop
    // over the removal.
    clearMainPlayEndCallback();
    playAnime(STOP, 1);
    CommonUtil::DelayFrame(
        this,
        [this] {
            updateLocalZOrder(15000);
            playPomuAnime(DELETE_SUPER, [this](engine::Node*) {
                clearMainPlayEndCallback();
                doCallback(FID_ON_REMOVE);
            });
        },
        delayFrames);
}

const std::string& PomuGimmickMarshmallowCup::getAnmName(EAnimeType type, int& loop)
{
    if (type == DELETE)
        return formatAnmName("gi_%05d_del_1/del_1", getGimmickId());
    if (type == DELETE_SUPER)
        return formatAnmName("gi_%05d_del_2/del_1", getGimmickId());
    return PomuGimmickWaffleMaker::getAnmName(type, loop);
}

const std::string& PomuGimmickJellyBeansCup::getAnmName(EAnimeType type, int& loop)
{
    if (type == DELETE || type == DELETE_SUPER)
        return PomuGimmickMarshmallowCup::getAnmName(type, loop);
    // Goes straight to PomuGimmick, so the waffle maker's wait names do not apply to this cup.
    return PomuGimmick::getAnmName(type, loop);
}

// Both must hold: the mission still needs items and the deleted group is the cup's own character.
bool PomuGimmickMarshmallowCupPortrait::isDeletableOnNeighborPomuDeletedNormal(
    int pomuId, const PomuCell* deletedCell, const PomuCell* gimmickCell) const
{
    return PomuGimmickMarshmallowCup::isDeletableOnNeighborPomuDeletedNormal(pomuId, deletedCell,
                                                                             gimmickCell) &&
           isEqualPomuId(pomuId);
}

void PomuGimmickMarshmallowCupPortrait::changePartCell(EAnimeType)
{
    CommonUtil::changePomuCell(_mainPlayer, getPomuId());
}
