/*
 * Gives the soda warps, the cola inlet and the turn switch their piece rules, animations and
 * layered drawing. The sodas decide entry, exit and filling from their gimmick id, and the inlet
 * compares a running count with its limits. The turn switch moves its id up by one per hit in
 * deleteGimmick; on reaching 5134 it sets the fired flag, which playInit later uses to return it
 * to 5131.
 */
#include "Game/Gimmick/PomuGimmickWarp.h"

#include "Core/CommonUtil.h"

namespace {

// Ids 11 and 21 are the Pomuling pieces and 99999 is the boss id of the stage rule; the inlet
// refuses all three.
bool isPomuling(const PomuBase* piece)
{
    const GimmickId id = piece->getGimmickId();
    return id == 11 || id == 21 || id == 99999;
}

} // namespace

// --- sodas -------------------------------------------------------------------------------------------------

bool PomuGimmickSoda::isWarpIn() const
{
    const GimmickId id = getGimmickId();
    return id == 111 || id == 121 || id == 131 || id == 141;
}

bool PomuGimmickSoda::isWarpOut() const
{
    const GimmickId id = getGimmickId();
    return id == 112 || id == 122 || id == 132 || id == 142;
}

// Exits refuse filling whatever the base class says; other ids follow its answer.
bool PomuGimmickSoda::isFillable() const { return !isWarpOut() && PomuGimmick::isFillable(); }

const std::string& PomuGimmickSoda::getAnmName(EAnimeType type, int& loop)
{
    // The wait animation also serves as the appearing one: id 111 gives "gi_00111_wait/wait". The
    // caller's loop value stays as it was.
    if (type == APPEAR)
        return formatAnmName("gi_%05d_wait/wait", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

// The warp's body is drawn on two players: the top over the pieces, the base under them.
static void hideSodaParts(AnimationPlayer* main, AnimationPlayer* fg)
{
    // With no second player the main one has to show the whole body, so nothing is hidden.
    if (fg == nullptr)
        return;
    // The two lists share no part, so a part hidden on one player is left alone on the other. The
    // names are fixed, whatever the id of the gimmick drawn.
    for (const char* part : {"gi_00111_ta_1", "gi_00111_ta_2", "gi_00111_ta_3", "effect_2", "effect_3", "effect_5"})
        PomuGimmick::hidePart(main, part);
    for (const char* part : {"gi_00101", "effect_4", "gi_00111_ba_1", "gi_00111_ba_2", "gi_00111_ba_3"})
        PomuGimmick::hidePart(fg, part);
}

void PomuGimmickSoda::changePartCell(EAnimeType) { hideSodaParts(_mainPlayer, _fgPlayer); }

// Id 161 is an exit without asking the base class; its filling is refused in the same way.
bool PomuGimmickSpringOutSoda::isWarpOut() const { return getGimmickId() == 161 || PomuGimmick::isWarpOut(); }

bool PomuGimmickSpringOutSoda::isFillable() const { return getGimmickId() != 161 && PomuGimmick::isFillable(); }

const std::string& PomuGimmickSpringOutSoda::getAnmName(EAnimeType type, int& loop)
{
    if (type == APPEAR)
        return formatAnmName("gi_%05d_wait/wait", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

void PomuGimmickSpringOutSoda::changePartCell(EAnimeType)
{
    if (_fgPlayer == nullptr)
        return;
    for (const char* part : {"gi_00161_ba_1", "gi_00161_ba_2", "gi_00161_ba_3", "gi_00161_effect_1",
                             "gi_00161_effect_2", "gi_00161"})
        hidePart(_fgPlayer, part);
    for (const char* part : {"gi_00161_ta_1", "gi_00161_ta_2", "gi_00161_ta_3", "gi_00161_effect_3",
                             "gi_00161_effect_4", "gi_00161_effect_5", "gi_00161_eff:eff_1", "gi_00161_eff:eff_2"})
        hidePart(_mainPlayer, part);
}

// --- gulp cola inlet ---------------------------------------------------------------------------------------

bool PomuGimmickGulpColaIn::isPossibleGulp(const PomuBase* piece) const
{
    // A null piece skips these checks and leaves only the count to decide.
    if (piece != nullptr && (isPomuling(piece) || !piece->isMovable()))
        return false;
    return _swallowed < MAX_GULP;
}

bool PomuGimmickGulpColaIn::isPossibleDelete(const PomuBase* piece) const
{
    if (piece == nullptr || isPomuling(piece))
        return false;
    // A taiyaki qualifies even when it cannot move, unlike in isPossibleGulp.
    if (!piece->isTaiyaki() && !piece->isMovable())
        return false;
    // With four pieces swallowed this answers false, while isPossibleGulp still accepts a fifth.
    return _swallowed < MAX_DELETE;
}

const std::string& PomuGimmickGulpColaIn::getAnmName(EAnimeType type, int& loop)
{
    if (type == APPEAR)
        return formatAnmName("gi_%05d_wait/wait", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

void PomuGimmickGulpColaIn::changePartCell(EAnimeType) { hideSodaParts(_mainPlayer, _fgPlayer); }

// --- turn switch -------------------------------------------------------------------------------------------

bool PomuGimmickTurnSwitch::isDeletable(const PomuCell*) const
{
    const GimmickId id = getGimmickId();
    return id >= 5131 && id <= 5133 && !isOuterBlocking();
}

bool PomuGimmickTurnSwitch::isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const
{
    const GimmickId id = getGimmickId();
    return id >= 5131 && id <= 5133;
}

// Advances the switch one step once the delay and the act animation are over, then runs fn.
void PomuGimmickTurnSwitch::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // A fired switch does not step further, but fn still runs after the same delay so that whoever
    // waits for it can go on.
    if (_fired) {
        CommonUtil::DelayFrame(
            this,
            [fn = std::move(fn)] {
                if (fn)
                    fn();
            },
            delayFrames);
        return;
    }
    storeWaitCallback(std::move(fn), 1);
    CommonUtil::DelayFrame(
        this,
        [this] {
            playPomuAnime(ANIME_ACT, [this](engine::Node*) {
                clearMainPlayEndCallback();
                // Three hits lead from 5131 through 5132 and 5133 to 5134. The id is read again
                // below because init has just been given the next one.
                init(getGimmickId() + 1);
                if (getGimmickId() == 5134) {
                    // The fired switch keeps the act's last frame until the board has turned around.
                    _fired = true;
                } else {
                    playPomuStop();
                    playAnime(WAIT, 1);
                }
                doWaitCallback();
            });
        },
        delayFrames);
}

void PomuGimmickTurnSwitch::playInit(std::function<void()> fn)
{
    // With nothing to re-arm, fn runs at once, before this call returns.
    if (!_fired) {
        if (fn)
            fn();
        return;
    }
    // Cleared before the animation, so isFired already answers false while the act plays, and a
    // second call in that time runs its fn immediately.
    _fired = false;
    // Stored now and run when the act ends; the return to 5131 waits until then, so the act is
    // started under the fired id.
    storeCallback(
        [this, fn = std::move(fn)] {
            init(5131);
            playPomuStop();
            if (fn)
                fn();
        },
        FID_ON_CHANGE);
    CommonUtil::DelayFrame(
        this,
        [this] {
            playPomuAnime(ANIME_ACT, [this](engine::Node*) {
                clearMainPlayEndCallback();
                doCallback(FID_ON_CHANGE);
            });
        },
        1);
}

const std::string& PomuGimmickTurnSwitch::getAnmName(EAnimeType type, int& loop)
{
    // Cases 0, 1 and 16 force loop to 0, while 2 and 76 use the same animation but keep the
    // caller's loop value.
    switch (static_cast<int>(type)) {
    case 0:
    case 1:
    case 16:
        loop = 0;
        return formatAnmName("gi_%05d_wait/wait", getGimmickId());
    case 2:
    case 76:
        return formatAnmName("gi_%05d_wait/wait", getGimmickId());
    default:
        return PomuGimmick::getAnmName(type, loop);
    }
}
