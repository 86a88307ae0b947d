/*
 * Draws the portrait gimmicks and decides which deletions clear them. Every changePartCell here
 * ends in PomuGimmickPortraitParts::show, which sets the character and then points the listed side
 * parts at a left or right cell. Most portraits compare a deleted neighbour's character with their
 * own, while the jelly portrait looks at the piece in its own cell. A changing portrait holds its
 * next character as pending while the change motion runs, then applies it and redraws partway
 * through.
 */
#include "Game/Gimmick/PomuGimmickPortrait.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Master/StageSetMast.h"

#include <cstdio>

namespace {

const char* const CHOCOLATE_CELL = "ch_gimmick_09_0000_%s";
const char* const RAINBOW_CELL = "ch_item_rainbow_0000_%s";

} // namespace

// --- shared parts ------------------------------------------------------------------------------------------

bool PomuGimmickPortraitParts::isFacingRight(PomuBase::EAnimeType type)
{
    // On an unturned board an ordinary type gives false != true, so right, and TURN_1 gives true
    // != true, so left. A turned board swaps both results.
    const bool unturned = GameManager::getInstance()->getTurnedAround() == 0;
    return (type == PomuBase::TURN_1) != unturned;
}

// The cell format must take exactly one string, the side letter. That letter is worked out once,
// so all listed parts face the same way. A null player draws nothing, and an empty list still sets
// the character.
void PomuGimmickPortraitParts::show(AnimationPlayer* player, int pomuId, PomuBase::EAnimeType type,
                                    const char* cellFormat, std::initializer_list<const char*> parts)
{
    if (player == nullptr)
        return;
    CommonUtil::changePomuCell(player, pomuId);
    char cell[64];
    std::snprintf(cell, sizeof cell, cellFormat, isFacingRight(type) ? "r" : "l");
    for (const char* part : parts)
        player->setPartCell(part, "ch_dummy", cell);
}

// --- chocolate, macaron, caramel and dorayaki portraits ----------------------------------------------------

bool PomuGimmickChocolatePortrait::isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell*,
                                                                          const PomuCell*) const
{
    return isEqualPomuId(pomuId);
}

void PomuGimmickChocolatePortrait::changePartCell(EAnimeType type)
{
    PomuGimmickPortraitParts::show(_mainPlayer, getPomuId(), type, CHOCOLATE_CELL,
                                   {"ch_dummy", "ch_dummy_1"});
}

void PomuGimmickPortraitChange::setUniqueStageInfo(const StageSetMast* row)
{
    // Without a row the index keeps its earlier value, which is 0 on a new portrait.
    if (row != nullptr)
        _changeIndex = row->pomuIndex;
}

bool PomuGimmickPortraitChange::isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell*,
                                                                       const PomuCell*) const
{
    return isEqualPomuId(pomuId);
}

void PomuGimmickPortraitChange::changePomu(int pomuId, std::function<void()> done)
{
    // Only stored here, so the old character stays up until the delayed step below; -1 means
    // nothing is waiting.
    _pendingPomuId = pomuId;
    playPomuAnime(ANIME_SWITCH, [this, done = std::move(done)](engine::Node*) {
        clearMainPlayEndCallback();
        playAnime(STOP, 1);
        if (done)
            done();
    });
    // The swap counts its own frames beside the motion: 15 for the chocolate portrait, 23 for the
    // macaron one.
    CommonUtil::DelayFrame(
        this,
        [this] {
            if (_pendingPomuId != -1) {
                // Passing the current gimmick id back keeps the kind of gimmick while the
                // character changes. Clearing the pending id afterwards stops it from being
                // applied twice.
                setPomuId(_pendingPomuId, getGimmickId());
                _pendingPomuId = -1;
            }
            // Must follow setPomuId, because changePartCell reads the character through getPomuId.
            changePartCell(ANIME_SWITCH);
        },
        getChangeFrames());
}

void PomuGimmickChocolatePortraitChange::changePartCell(EAnimeType type)
{
    // Parts named for either side get the same cell, so on a turned board all four show
    // "ch_gimmick_09_0000_l".
    PomuGimmickPortraitParts::show(
        _mainPlayer, getPomuId(), type, CHOCOLATE_CELL,
        {"ch_gimmick_09_0000_r", "ch_gimmick_09_0000_r_1", "ch_gimmick_09_0000_l", "ch_gimmick_09_0000_l_1"});
}

bool PomuGimmickMacaronPortrait::isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell*,
                                                                        const PomuCell*) const
{
    return isEqualPomuId(pomuId);
}

namespace {

// The two macaron classes have different direct bases, so their common part list sits in a free
// function.
void showMacaronParts(AnimationPlayer* player, int pomuId, PomuBase::EAnimeType type)
{
    PomuGimmickPortraitParts::show(player, pomuId, type, RAINBOW_CELL,
                                   {"ch_item_rainbow_0000_r", "ch_item_rainbow_0000_r_1",
                                    "ch_item_rainbow_0000_r_2", "ch_item_rainbow_0000_r_3",
                                    "ch_item_rainbow_0000_l"});
}

} // namespace

void PomuGimmickMacaronPortrait::changePartCell(EAnimeType type)
{
    showMacaronParts(_mainPlayer, getPomuId(), type);
}

void PomuGimmickMacaronPortraitChange::changePartCell(EAnimeType type)
{
    showMacaronParts(_mainPlayer, getPomuId(), type);
}

bool PomuGimmickCaramelPortrait::isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell*,
                                                                        const PomuCell*) const
{
    return isEqualPomuId(pomuId);
}

void PomuGimmickCaramelPortrait::changePartCell(EAnimeType type)
{
    PomuGimmickPortraitParts::show(_mainPlayer, getPomuId(), type, CHOCOLATE_CELL,
                                   {"ch_dummy", "ch_dummy_1"});
}

bool PomuGimmickDorayakiPortrait::isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell*,
                                                                         const PomuCell*) const
{
    return isEqualPomuId(pomuId);
}

void PomuGimmickDorayakiPortrait::changePartCell(EAnimeType type)
{
    // No side parts are listed, so only the character is set and the facing has no visible effect.
    PomuGimmickPortraitParts::show(_mainPlayer, getPomuId(), type, CHOCOLATE_CELL, {});
}

const std::string& PomuGimmickDorayaki::getAnmName(EAnimeType type, int& loop)
{
    // For gimmick 4502 this gives "gi_04502_del/del_2"; loop stays as the caller passed it.
    if (type == ANIME_ACT)
        return formatAnmName("gi_%05d_del/del_2", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

// --- jelly portrait ----------------------------------------------------------------------------------------

bool PomuGimmickJellyPortrait::matchesPiece() const
{
    // A portrait without a cell, or over a cell without a piece, matches nothing.
    const Pomu* piece = _cell != nullptr ? _cell->getPomuConst() : nullptr;
    return piece != nullptr && piece->isEqualNormalPomuId(getPomuId());
}

bool PomuGimmickJellyPortrait::isDeletable(const PomuCell* cell) const
{
    // A null or foreign cell says nothing about the item targets below, so only the match with the
    // portrait's own piece counts.
    if (cell == nullptr || cell != _cell)
        return matchesPiece();
    // On its own cell the portrait also goes with the item targets lying under it.
    const Pomu* piece = _cell->getPomuConst();
    if (piece != nullptr) {
        const GimmickId id = piece->getGimmickId();
        // 40002 and 40003 must still carry the portrait's character, whereas 40001 lets the
        // portrait go whatever the character.
        if (id == 40002 || id == 40003)
            return piece->isEqualPomuId(getPomuId());
        if (id == 40001)
            return true;
    }
    return matchesPiece();
}

const std::string& PomuGimmickJellyPortrait::getAnmName(EAnimeType type, int& loop)
{
    // These types show the match motion only while the piece below matches. Otherwise the switch
    // falls through to the base name, with loop untouched.
    switch (static_cast<int>(type)) {
    case 0:
    case 1:
    case 16:
    case 76:
        if (!matchesPiece())
            break;
        loop = 0;
        return formatAnmName("gi_%05d_wait/wait_match", getGimmickId());
    default:
        break;
    }
    return PomuGimmick::getAnmName(type, loop);
}

void PomuGimmickJellyPortrait::changePartCell(EAnimeType type)
{
    const int pomuId = getPomuId();
    removePartSprite(_mainPlayer, "ch_dummy");
    PomuGimmickPortraitParts::show(_mainPlayer, pomuId, type, RAINBOW_CELL, {"ch_item_rainbow_0000_r"});
    // The main player is already fully set up here, so a portrait without a front player is
    // complete.
    if (_fgPlayer == nullptr)
        return;
    // With a front player the character is drawn there, in front of the piece under the portrait.
    for (const char* part :
         {"ch_dummy", "gi_01201_1", "gi_01201_portrait", "ch_item_rainbow_0000_r", "gi_01201_glow"})
        hidePart(_mainPlayer, part);
    hidePart(_fgPlayer, "gi_01201_2");
    hidePart(_fgPlayer, "ch_dummy");
    PomuGimmickPortraitParts::show(_fgPlayer, pomuId, type, RAINBOW_CELL, {"ch_item_rainbow_0000_r"});
}
