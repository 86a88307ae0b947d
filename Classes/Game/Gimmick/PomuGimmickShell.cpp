/*
 * Two shell gimmicks whose remaining strength is their own gimmick id, so a hit is a change to a
 * lower id and no separate counter is kept. The chocolate egg goes down by one id per
 * deleteGimmick call and at the end turns into the content picked when it was created. The monaka
 * goes down by three ids per layer and ends as a candy apple. Mission count and event are issued
 * only when the final change completes, just before the caller's completion runs. Ids outside the
 * two ranges are left to PomuGimmick.
 */
#include "Game/Gimmick/PomuGimmickShell.h"

#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"

#include <cstdio>

namespace {

constexpr int POMU_ID_INVALID = 0;
constexpr int EGG_MISSION = 5339;
constexpr int EGG_LAST = 5330;
constexpr int EGG_CRACK = 5335;
constexpr int EGG_HIT_SE = 5330;
constexpr int EGG_PRIZE_SE = 5331;
// The prize's sound waits for the shell to open.
constexpr int EGG_PRIZE_SE_FRAMES = 15;
constexpr int MONAKA_MISSION = 5299;

// Tells which contents hatch through changeSuperPomu instead of changeGimmick: 11 and 10002 do,
// the plain 201 does not.
bool hatchesAsPiece(GimmickId id)
{
    return id == 11 || id == 21 || (id >= 10001 && id <= 10003) || id == 20000;
}

} // namespace

// --- chocolate egg -----------------------------------------------------------------------------------------

bool PomuGimmickChocoTamago::initWithGimmickId(GimmickId id, int pomuId, GimmickId value)
{
    // Any nonzero value counts as a prize, even one that the check below reports, so the open
    // egg's picture depends on the value being set and not on its kind.
    _isAtari = value != 0;
    _hatchId = value != 0 ? value : 201;
    // Only the Pomuling pieces are meant as prizes; anything else is a layout fault, kept as the content.
    if (value != 0 && value != 11 && value != 21)
        EventManager::dispatch("event_DebugChocoTamagoHitError");
    return PomuGimmick::initWithGimmickId(id, pomuId, value);
}

// While the id is in the egg range, a neighbour's deletion hits it whatever that neighbour's pomu
// id; outside the range the base rule applies.
bool PomuGimmickChocoTamago::isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                                    const PomuCell* gimmickCell) const
{
    if (isEgg())
        return true;
    return PomuGimmick::isDeletableOnNeighborPomuDeletedNormal(pomuId, deletedCell, gimmickCell);
}

// Uses the fixed id 5339, so a mission on eggs matches under one id however many hits an egg
// started with.
void PomuGimmickChocoTamago::countHatch(const engine::Vec2& position)
{
    dispatchDeleteMissionEvent(EGG_MISSION, POMU_ID_INVALID, POMU_ID_INVALID, position, true);
    takeMissionCount(EGG_MISSION);
}

void PomuGimmickChocoTamago::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    const GimmickId id = getGimmickId();
    if (!isEgg()) {
        PomuGimmick::deleteGimmick(std::move(fn), delayFrames);
        return;
    }
    // The id is read before the change, so this is the hit that takes 5335 to 5334. With a prize
    // inside and a delay of 10 frames the sound plays at frame 25; every other egg hit sounds at
    // frame 10.
    const bool prizeShows = id == EGG_CRACK && _isAtari;
    const int sound = prizeShows ? EGG_PRIZE_SE : EGG_HIT_SE;
    const int soundFrames = delayFrames + (prizeShows ? EGG_PRIZE_SE_FRAMES : 0);
    scheduleOnce([sound](float) { AudioManager::getInstance()->playGimmickSE(sound, 0, true); },
                 CommonUtil::FrameToSec(static_cast<float>(soundFrames)), "ChocoTamago");
    // All numbers above the last only step down, 5339 to 5338 and finally 5331 to 5330, and fn
    // goes along with the change.
    if (id != EGG_LAST) {
        changeGimmick(id - 1, getPomuId(), delayFrames, std::move(fn));
        return;
    }
    if (hatchesAsPiece(_hatchId)) {
        // Taken before the change because the callback needs the cell the egg stood in, whatever
        // _cell holds by then.
        PomuCell* cell = _cell;
        changeSuperPomu(_hatchId, delayFrames, [this, cell, fn = std::move(fn)] {
            countHatch(_mainPlayer->getPosition());
            if (cell != nullptr && cell->getPomu() != nullptr)
                cell->getPomu()->setFillMovedFlg(true);
            if (fn)
                fn();
        });
        return;
    }
    changeGimmick(_hatchId, getPomuId(), delayFrames, [this, fn = std::move(fn)] {
        countHatch(_mainPlayer->getPosition());
        if (fn)
            fn();
    });
}

const std::string& PomuGimmickChocoTamago::getAnmName(EAnimeType type, int& loop)
{
    // The name carries the current id, so each number has its own hit motion: 5337 gives
    // gi_05337_del/del_1.
    if (type == DELETE && isEgg())
        return formatAnmName("gi_%05d_del/del_1", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

void PomuGimmickChocoTamago::changePartCell(EAnimeType type)
{
    for (AnimationPlayer* player : {_mainPlayer, _fgPlayer})
        CommonUtil::changePomuCell(player, getPomuId());
    const GimmickId id = getGimmickId();
    if (!isEgg() || _mainPlayer == nullptr)
        return;
    // The content stays hidden from 5339 down to a resting 5335, appears during the delete motion
    // of 5335 and remains visible from 5334 on.
    const bool open = id < EGG_CRACK || (id == EGG_CRACK && type == DELETE);
    // Prize and blank parts are all set on every call, so parts shown earlier are hidden again and
    // the two pairs never show together.
    _mainPlayer->setPartVisible("ch_0000_r", open && _isAtari);
    _mainPlayer->setPartVisible("gi_05330_dummy_atari_1", open && _isAtari);
    _mainPlayer->setPartVisible("hazure", open && !_isAtari);
    _mainPlayer->setPartVisible("gi_05330_dummy_hazure_1", open && !_isAtari);
    if (isImageOnly())
        return;
    char number[24];
    // The number shown is the hits still needed: 5339 gives gi_num_w_10 and 5330 gives gi_num_w_1.
    std::snprintf(number, sizeof number, "gi_num_w_%d", id - 5329);
    _mainPlayer->setPartVisible("gi_num_bace", true);
    _mainPlayer->setPartVisible(number, true);
}

// --- monaka candy apple ------------------------------------------------------------------------------------

bool PomuGimmickMonakaCandyApple::isDeletableOnNeighborPomuDeletedNormal(int pomuId,
                                                                         const PomuCell* deletedCell,
                                                                         const PomuCell* gimmickCell) const
{
    const GimmickId id = getGimmickId();
    if (id >= 5290 && id <= 5299)
        return true;
    return PomuGimmick::isDeletableOnNeighborPomuDeletedNormal(pomuId, deletedCell, gimmickCell);
}

void PomuGimmickMonakaCandyApple::deleteMissionEvent()
{
    takeMissionCount(MONAKA_MISSION);
    dispatchDeleteMissionEvent(MONAKA_MISSION, getPomuId(), getBossId(), _mainPlayer->getPosition(), true);
}

void PomuGimmickMonakaCandyApple::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    const GimmickId id = getGimmickId();
    if (id >= 5293 && id <= 5298) {
        // Three layers lose one, or both at once with the delete-all flag.
        const int kind = (id - 5290) % 3;
        const bool all = id >= 5296 && getIsDeleteAllDecoFlg();
        // The kind survives each break: 5297 is kind 1, so it becomes 5294, then 5291. With the
        // delete-all flag 5297 goes straight to 5291, which still needs one more hit.
        changeGimmick(id >= 5296 && !all ? 5293 + kind : 5290 + kind, getPomuId(), delayFrames,
                      std::move(fn));
        return;
    }
    if (id >= 5290 && id <= 5292) {
        // The last layer keeps the kind as well, so 5291 leaves 702.
        changeGimmick(701 + (id - 5290), getPomuId(), delayFrames, [this, fn = std::move(fn)] {
            deleteMissionEvent();
            if (fn)
                fn();
        });
        return;
    }
    PomuGimmick::deleteGimmick(std::move(fn), delayFrames);
}
