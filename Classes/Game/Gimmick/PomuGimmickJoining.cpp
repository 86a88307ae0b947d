/*
 * Decides when sweets that join or pair up may be deleted, and what is left behind. For joining
 * sweets, setFlg() must record the partner before the deletion starts: the partner's id then picks
 * the motion and the product, and clearCell() resets both fields. Layered sweets that have not
 * joined lose one layer per hit instead. Colourful chocolates work differently: they leave no
 * product and go only with their partner, unless no partner is on the board.
 */
#include "Game/Gimmick/PomuGimmickJoining.h"

#include "Core/CommonUtil.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"

#include <algorithm>

namespace {

constexpr int POMU_ID_INVALID = 0;
// Joined sweets play their ending above their neighbours.
constexpr int JOINED_Z = 9990;

} // namespace

// --- joining sweets ----------------------------------------------------------------------------------------

void PomuGimmickJoiningSweet::clearCell()
{
    // A plain inner sweet uses the base cleanup. Otherwise only the outer slot is cleared, and
    // only if it still holds this sweet, so the product in the inner slot is untouched.
    if (!isOuter() && !_joined) {
        PomuGimmick::clearCell();
        return;
    }
    // A joined resident waits out its ending in the cell's outer slot.
    _joined = false;
    _partner = 0;
    if (_cell != nullptr && _cell->getOuterGimmick() == this)
        _cell->setOuterGimmick(nullptr);
}

bool PomuGimmickJoiningSweet::isFillableOnDeleted() const
{
    // A layered part leaves a smaller sweet on the cell when hit, so there is no gap to fill.
    return !isLayeredPart() && PomuGimmick::isFillableOnDeleted();
}

bool PomuGimmickJoiningSweet::isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*,
                                                                     const PomuCell*) const
{
    const GimmickId id = getGimmickId();
    // Within the two id ranges, 5251 to 5253 and 5112 are not hit by a neighbouring deletion.
    return id == 5250 || (id >= 5254 && id <= 5256) || id == 5111 || (id >= 5113 && id <= 5115);
}

void PomuGimmickJoiningSweet::setFlg(int partner)
{
    // An id of 0 or less is ignored and leaves an earlier partner in place.
    if (partner <= 0)
        return;
    _joined = true;
    _partner = partner;
}

void PomuGimmickJoiningSweet::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // The next lower id is the sweet with one layer less: 5256 becomes 5255, then 5254, which is
    // no longer layered and is deleted by the next hit. A joined sweet, or one under the
    // delete-all flag, skips the steps and goes at once.
    if (isLayeredPart() && !_joined && !getIsDeleteAllDecoFlg()) {
        changeGimmick(getGimmickId() - 1, getPomuId(), delayFrames, std::move(fn));
        return;
    }
    deleteFromCell(std::move(fn), delayFrames, false, 3);
}

void PomuGimmickJoiningSweet::deleteProc(int frames, bool)
{
    clearMainPlayEndCallback();
    // Holds the sweet still through the delay; the delete motion and the raised drawing order
    // start together afterwards.
    playAnime(STOP, 1);
    CommonUtil::DelayFrame(
        this,
        [this] {
            updateLocalZOrder(JOINED_Z);
            playPomuAnime(DELETE, [this](engine::Node* player) {
                clearMainPlayEndCallback();
                deleteActionCallback(player);
            });
        },
        frames);
}

const std::string& PomuGimmickJoiningSweet::getAnmName(EAnimeType type, int& loop)
{
    if (type == GROWTH || type == ANIME_ACT)
        return formatAnmName("gi_%05d_wait/wait", getGimmickId());
    // A null motion means that this partner has no special ending, and the base class's delete
    // motion is used.
    if (type == DELETE && _joined)
        if (const char* motion = getJoinedDeleteMotion())
            return formatAnmName(motion, getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

// --- sakura mochi ------------------------------------------------------------------------------------------

bool PomuGimmickSakuraMochi::isLayeredPart() const
{
    return getGimmickId() == 5255 || getGimmickId() == 5256;
}

const char* PomuGimmickSakuraMochi::getJoinedDeleteMotion() const
{
    return _partner >= 5251 && _partner <= 5256 ? "gi_%05d_union/union" : nullptr;
}

void PomuGimmickSakuraMochi::deleteActionCallback(engine::Node*)
{
    keepAliveThisFrame();
    GimmickId product = 0;
    // Partners 5253 to 5256 give 5251, and partners 5251 and 5252 give 5250. With any other
    // partner, or when not joined, the product stays 0 and the cell is not changed.
    if (_joined && _partner >= 5253 && _partner <= 5256)
        product = 5251;
    else if (_joined && (_partner == 5251 || _partner == 5252))
        product = 5250;
    if (product != 0 && _cell != nullptr)
        _cell->changeGimmick(product, nullptr);
    // Comes after the product is chosen, because the deleting step may reach clearCell(), which
    // resets `_joined` and `_partner`.
    doCallback(FID_ON_DELETING);
}

// --- strawberry daifuku ------------------------------------------------------------------------------------

bool PomuGimmickIchigoDaifuku::isLayeredPart() const
{
    return getGimmickId() == 5114 || getGimmickId() == 5115;
}

const char* PomuGimmickIchigoDaifuku::getJoinedDeleteMotion() const
{
    if (_partner == 5114)
        return "gi_%05d_join/join_2";
    if (_partner == 5113)
        return "gi_%05d_join/join_3";
    // Covers each remaining partner, 5115 included, so a joined daifuku always has an ending of
    // its own.
    return "gi_%05d_join/join_1";
}

void PomuGimmickIchigoDaifuku::deleteActionCallback(engine::Node*)
{
    keepAliveThisFrame();
    // Unlike the sakura mochi, the product is the same whichever partner joined.
    if (_joined && _cell != nullptr)
        _cell->changeGimmick(5111, nullptr);
    doCallback(FID_ON_DELETING);
}

// --- colourful chocolate -----------------------------------------------------------------------------------

GimmickId PomuGimmickColorfulChocolate::getPairGimmickId() const
{
    const GimmickId id = getGimmickId();
    if (id < 5161 || id > 5170)
        return -1;
    // Pairs are an odd id and the next even one: 5161 gives 5162, and 5162 gives 5161 back.
    return (id - 5161) % 2 == 0 ? id + 1 : id - 1;
}

bool PomuGimmickColorfulChocolate::isMissionGimmick() const
{
    const GimmickId id = getGimmickId();
    // Only the first id of each pair (5161, 5163, up to 5169) counts, so deleting a pair takes one
    // from the mission, not two.
    return id >= 5161 && id <= 5169 && (id - 5161) % 2 == 0;
}

bool PomuGimmickColorfulChocolate::isShielded(const PomuCell* cell)
{
    const PomuGimmick* outer = cell != nullptr ? cell->getOuterGimmick() : nullptr;
    // A blocking outer gimmick that can be deleted along with its content is no shield; a null
    // cell is not shielded either.
    return outer != nullptr && outer->isBlocking() && !outer->isBlockingButDeletable();
}

bool PomuGimmickColorfulChocolate::holdsPartner(const PomuCell* cell) const
{
    const PomuGimmick* g = cell != nullptr ? cell->getInnerGimmick() : nullptr;
    return g != nullptr && g->isColorfulChocolate() && g->getGimmickId() == getPairGimmickId();
}

bool PomuGimmickColorfulChocolate::isDeletablePair(const std::vector<PomuGimmick*>& gimmicks) const
{
    const GimmickId pair = getPairGimmickId();
    return std::any_of(gimmicks.begin(), gimmicks.end(),
                       [pair](const PomuGimmick* g) { return g != nullptr && g->getGimmickId() == pair; });
}

bool PomuGimmickColorfulChocolate::isDeletableOnNeighborPomuDeletedNormal(
    int, const PomuCell*, const PomuCell*, const std::vector<PomuGimmick*>& taken) const
{
    // The deleted group and its cells play no part here; what matters is whether the partner is
    // among the gimmicks in `taken`.
    if (isShielded(_cell))
        return false;
    return isDeletablePair(taken);
}

bool PomuGimmickColorfulChocolate::isDeletable(const PomuCell*) const
{
    if (isShielded(_cell))
        return false;
    PomuMatrix* board = getMatrix();
    if (board == nullptr)
        return true;
    const std::vector<PomuCell*>& cells = board->getCellList();
    // With no partner left on the board the piece may go alone, or it could never be removed. A
    // shielded partner still counts as present here.
    if (std::none_of(cells.begin(), cells.end(), [this](const PomuCell* c) { return holdsPartner(c); }))
        return true;
    const std::vector<PomuCell*>& targeted = board->getTargetedCellList();
    // While a partner exists, one must be targeted in the same move and be unshielded: 5163 stays
    // if 5164 is on the board but not hit.
    return std::any_of(targeted.begin(), targeted.end(),
                       [this](const PomuCell* c) { return holdsPartner(c) && !isShielded(c); });
}

void PomuGimmickColorfulChocolate::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    deleteCommonPreProcWith([this, fn = std::move(fn)] {
        keepAliveThisFrame();
        // Only the counted member of a pair shows its mission flying off.
        const bool counted = isMissionGimmick();
        // Both members send the event under the shared mission id, but the uncounted one passes a
        // zero position and false.
        dispatchDeleteMissionEvent(MISSION_ID, POMU_ID_INVALID, POMU_ID_INVALID,
                                   counted ? _mainPlayer->getPosition() : engine::Vec2(0, 0), counted);
        clearCell();
        if (fn)
            fn();
        removeFromParent();
    });
    playDeleteSE(getGimmickId(), delayFrames, 3);
    deleteProc(delayFrames, false);
}

void PomuGimmickColorfulChocolate::decrementCountOnDeleteFromCell()
{
    if (isMissionGimmick())
        takeMissionCount(MISSION_ID);
}
