/*
 * Steps layered sweets down one id per hit until the lowest one leaves its cell, and gives related
 * gimmicks their hidden parts, motions and mission ids. The gimmick id itself is the layer count:
 * a hit on jelly, agar or baumkuchen goes either to changeGimmick with the id below or to
 * deleteFromCell, and both routes carry the caller's fn along. Baumkuchen and soft cream also
 * report several ids under one mission id.
 */
#include "Game/Gimmick/PomuGimmickLayered.h"

#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"

namespace {

constexpr int BAUMKUCHEN_MISSION_ID = 5313;
constexpr int SOFT_CREAM_MISSION_ID = 5360;

bool inRange(GimmickId id, GimmickId lo, GimmickId hi) { return id >= lo && id <= hi; }

} // namespace

// --- jelly and agar ----------------------------------------------------------------------------------------

void PomuGimmickJelly::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    const GimmickId id = getGimmickId();
    // The lowest ids (301, 361, 371, 2901) are not in these ranges: a hit takes 303 to 302, but
    // 301 has no layer below it and goes on to deleteFromCell. With the delete-all flag set, an
    // upper layer skips the steps and goes there too.
    const bool upperLayer =
        inRange(id, 302, 305) || inRange(id, 362, 365) || inRange(id, 372, 375) || inRange(id, 2902, 2905);
    if (upperLayer && !getIsDeleteAllDecoFlg()) {
        changeGimmick(id - 1, getPomuId(), delayFrames, std::move(fn));
        return;
    }
    deleteFromCell(std::move(fn), delayFrames, false, 3);
}

void PomuGimmickJelly::changePartCell(EAnimeType) { hideJellyCoverParts(); }

void PomuGimmickAgar::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    const GimmickId id = getGimmickId();
    // 3603 becomes 3602 and 3602 becomes 3601, with the piece id kept; 3601 leaves the cell.
    if (inRange(id, 3602, 3603) && !getIsDeleteAllDecoFlg()) {
        changeGimmick(id - 1, getPomuId(), delayFrames, std::move(fn));
        return;
    }
    deleteFromCell(std::move(fn), delayFrames, false, 3);
}

void PomuGimmickAgar::changePartCell(EAnimeType) { hideJellyCoverParts(); }

// --- doughnuts ---------------------------------------------------------------------------------------------

bool PomuGimmickDount::isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell*, const PomuCell*) const
{
    // The match is made with the piece in the doughnut's own cell, not with the cells passed in;
    // without a cell or a piece the hit is refused.
    const Pomu* piece = _cell != nullptr ? _cell->getPomuConst() : nullptr;
    return piece != nullptr && piece->isEqualNormalPomuId(pomuId);
}

void PomuGimmickDount::changePartCell(EAnimeType)
{
    hidePart(_mainPlayer, "ch_dummy");
    hidePart(_mainPlayer, "gi_00501_shadow");
    if (_fgPlayer == nullptr)
        return;
    for (const char* part : {"ch_dummy", "effect_1", "effect_2", "effect_3", "effect_4", "effect_5",
                             "gi_00501_shadow", "gi_glow_2", "gi_img_2", "gi_00502_cream_back", "gi_00504_star_pu_l",
                             "gi_00504_star_pu_r"})
        hidePart(_fgPlayer, part);
}

void PomuGimmickFluffyDount::changePartCell(EAnimeType)
{
    hidePart(_mainPlayer, "ch_dummy");
    hidePart(_mainPlayer, "gi_00501_shadow");
    if (_fgPlayer == nullptr)
        return;
    // These parts leave the main player only if there is a foreground player to show them: image
    // and glow 1 stay in front, image and glow 2 behind, so neither is drawn twice.
    for (const char* part :
         {"gi_img_1", "gi_glow_1", "effect_2", "effect_3", "effect_4", "effect_5", "gi_img_3", "gi_img_4"})
        hidePart(_mainPlayer, part);
    for (const char* part : {"ch_dummy", "gi_00501_shadow", "gi_img_2", "gi_glow_2", "effect_1"})
        hidePart(_fgPlayer, part);
}

// --- sugar cube, cotton candy, cookie ----------------------------------------------------------------------

void PomuGimmickSugarCube::dissolveAnimation(std::function<void()> fn)
{
    playPomuAnime(ANIME_ACT, [this, fn = std::move(fn)](engine::Node*) {
        keepAliveThisFrame();
        clearMainPlayEndCallback();
        if (fn)
            fn();
        // Comes after fn, so fn still runs with the cube in its cell.
        removeFromCell();
    });
}

const std::string& PomuGimmickSugarCube::getAnmName(EAnimeType type, int& loop)
{
    // 3312 plays gi_03312_del/del_3; the loop count stays as the caller set it.
    if (type == ANIME_ACT)
        return formatAnmName("gi_%05d_del/del_3", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

void PomuGimmickCottonCandy::changePartCell(EAnimeType) { hidePart(_mainPlayer, "ch_dummy"); }

int PomuGimmickCookie::getCookieCount() const
{
    const GimmickId id = getGimmickId();
    return inRange(id, 5351, 5354) ? 5355 - id : 0;
}

void PomuGimmickCookie::fillCanAnimation(std::function<void()> fn)
{
    playPomuAnime(ANIME_ACT, [this, fn = std::move(fn)](engine::Node*) {
        keepAliveThisFrame();
        clearMainPlayEndCallback();
        if (fn)
            fn();
        releaseFgPlayer();
        removeFromParent();
    });
}

const std::string& PomuGimmickCookie::getAnmName(EAnimeType type, int& loop)
{
    if (type == ANIME_ACT)
        return formatAnmName("gi_%05d_in/in_1", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

// --- baumkuchen --------------------------------------------------------------------------------------------

void PomuGimmickBaumkuchen::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    const GimmickId id = getGimmickId();
    if (!inRange(id, 5311, 5313)) {
        deleteFromCell(std::move(fn), delayFrames, false, 3);
        return;
    }
    const GimmickId smaller = id - 1;
    // The callback picks the freed cell by the size the cake shrinks to: 5313 to 5312 frees the
    // front cell, 5312 to 5311 the left front, 5311 to 5310 the right front.
    changeGimmick(smaller, getPomuId(), delayFrames, [this, smaller, fn = std::move(fn)] {
        // The smaller cake no longer covers one cell of its footprint.
        PomuCell* freed = smaller == 5312 ? neighbor(_cell, PomuCell::FRONT)
                          : smaller == 5311 ? neighbor(_cell, PomuCell::LEFT_FRONT)
                                            : neighbor(_cell, PomuCell::RIGHT_FRONT);
        // Emptied only while it still refers to this cake, so another gimmick found there is kept;
        // done before fn, which can then count on the free cell.
        if (freed != nullptr && freed->getInnerGimmickRaw() == this)
            freed->setInnerGimmick(nullptr);
        updateLocalZOrder(9990);
        if (fn)
            fn();
    });
}

void PomuGimmickBaumkuchen::dispatchDeleteMissionEvent(int, int pomuId, int bossId, const engine::Vec2& pos,
                                                       bool flag)
{
    // The id passed in is ignored. The event must carry the id that decrementCountOnDeleteFromCell
    // takes from, or the two would disagree.
    PomuBase::dispatchDeleteMissionEvent(BAUMKUCHEN_MISSION_ID, pomuId, bossId, pos, flag);
}

void PomuGimmickBaumkuchen::decrementCountOnDeleteFromCell()
{
    takeMissionCount(BAUMKUCHEN_MISSION_ID);
}

// --- soft cream --------------------------------------------------------------------------------------------

GimmickId PomuGimmickSoftCream::getMissionGimmickId() const
{
    const GimmickId id = getGimmickId();
    // 5361 counts as 5360, while 5362 keeps its own id. The event, the counter and the ongoing
    // check all ask here, so they agree.
    return id == 5360 || id == 5361 ? SOFT_CREAM_MISSION_ID : id;
}

void PomuGimmickSoftCream::dispatchDeleteMissionEvent(int, int pomuId, int bossId, const engine::Vec2& pos,
                                                      bool flag)
{
    PomuBase::dispatchDeleteMissionEvent(getMissionGimmickId(), pomuId, bossId, pos, flag);
}

void PomuGimmickSoftCream::decrementCountOnDeleteFromCell()
{
    takeMissionCount(getMissionGimmickId());
}

bool PomuGimmickSoftCream::isMissionOngoing() const
{
    return PomuBase::isMissionOngoing(getMissionGimmickId(), getPomuId());
}

const std::string& PomuGimmickSoftCream::getAnmName(EAnimeType type, int& loop)
{
    if (type == ANIME_RETURN)
        return formatAnmName("gi_%05d_melt/melt_1", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}
