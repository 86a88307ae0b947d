/*
 * Links a skewer on the board and takes its pieces off. Linking starts at the stick's cell and
 * walks the way the stick points, giving the stick and each accepted ball that cell as manager.
 * The list, count and top queries keep no list of their own; they walk again from the manager
 * cell, so they reflect the board at that moment and need the linking done first. Both skewer
 * classes share these walks and differ in the SkewerKind they pass.
 */
#include "Game/Gimmick/PomuGimmickDango.h"

#include "Game/Pomu/PomuCell.h"

namespace {

constexpr int POMU_ID_INVALID = 0;

// What tells the two skewers apart: the first stick id and how a ball is recognised.
struct SkewerKind
{
    // Four consecutive ids from here are sticks, and the offset is the direction: 4804 - 4802 = 2
    // points leftBack.
    GimmickId firstStick;
    bool (PomuCell::*hasBall)() const;
    // With true, balls must follow 4806, 4807, 4808 and over again from the stick outward; with
    // false, any order links.
    bool cycle;
};

const SkewerKind DANGO = {4802, &PomuCell::hasDango, true};
const SkewerKind MITARASHI = {5341, &PomuCell::hasMitarashiDango, false};

bool isStick(const PomuGimmick* g, const SkewerKind& kind)
{
    return g != nullptr && g->getGimmickId() >= kind.firstStick && g->getGimmickId() <= kind.firstStick + 3;
}

// The next cell from `cell` the way the stick points: rightBack, rightFront, leftBack, leftFront.
PomuCell* along(const PomuCell* cell, GimmickId stick, const SkewerKind& kind)
{
    switch (stick - kind.firstStick) {
    case 0:
        return cell->getRightBack();
    case 1:
        return cell->getRightFront();
    case 2:
        return cell->getLeftBack();
    case 3:
        return cell->getLeftFront();
    // Null ends the walks below just as the board's edge does.
    default:
        return nullptr;
    }
}

void linkSkewer(PomuCell* stickCell, const SkewerKind& kind)
{
    if (stickCell == nullptr)
        return;
    PomuGimmick* stick = stickCell->getInnerGimmick();
    if (!isStick(stick, kind))
        return;
    // The stick is managed by its own cell, so a query on the stick and one on a ball start from
    // the same place.
    stick->setManagerCell(stickCell);
    GimmickId expected = 4806;
    for (PomuCell* c = along(stickCell, stick->getGimmickId(), kind); c != nullptr;
         c = along(c, stick->getGimmickId(), kind)) {
        PomuGimmick* ball = (c->*kind.hasBall)() ? c->getInnerGimmick() : nullptr;
        // A ball that already has a manager ends the run, so two sticks never share one. It also
        // means that linking a skewer again adds nothing while its first ball is still tied.
        if (ball == nullptr || ball->getManagerCell() != nullptr)
            break;
        if (kind.cycle && ball->getGimmickId() != expected)
            break;
        ball->setManagerCell(stickCell);
        // Runs 4806, 4807, 4808, 4806. The value advances for both kinds but is compared only when
        // `cycle` is set.
        expected = expected == 4808 ? 4806 : expected + 1;
    }
}

// The stick's cell comes first and the top ball's last. The walk stops at the first cell without a
// ball of this manager, so balls beyond a gap are left out.
std::vector<PomuCell*> skewerCells(PomuCell* manager, const SkewerKind& kind)
{
    if (manager == nullptr)
        return {};
    const PomuGimmick* stick = manager->getInnerGimmick();
    if (!isStick(stick, kind))
        return {};
    std::vector<PomuCell*> cells = {manager};
    for (PomuCell* c = along(manager, stick->getGimmickId(), kind); c != nullptr;
         c = along(c, stick->getGimmickId(), kind)) {
        const PomuGimmick* ball = c->hasDango() || c->hasMitarashiDango() ? c->getInnerGimmick() : nullptr;
        if (ball == nullptr || ball->getManagerCell() != manager)
            break;
        cells.push_back(c);
    }
    return cells;
}

int ballCount(const std::vector<PomuCell*>& cells)
{
    // The stick's cell is not a ball: four cells make three balls.
    return cells.empty() ? 0 : static_cast<int>(cells.size()) - 1;
}

PomuCell* top(const std::vector<PomuCell*>& cells)
{
    // For a stick with no balls left this is the stick's own cell, not null.
    return cells.empty() ? nullptr : cells.back();
}

} // namespace

// --- dango -------------------------------------------------------------------------------------------------

void PomuGimmickDango::setManagerAllCell(PomuCell* stickCell)
{
    linkSkewer(stickCell, DANGO);
}

std::vector<PomuCell*> PomuGimmickDango::getDangoCellList() const
{
    return skewerCells(_managerCell, DANGO);
}

int PomuGimmickDango::getDangoCount() const
{
    return ballCount(getDangoCellList());
}

PomuCell* PomuGimmickDango::getTopDangoCell() const
{
    return top(getDangoCellList());
}

void PomuGimmickDango::decrementCountOnDeleteFromCell()
{
    takeMissionCount(isDangoStick() ? MISSION_ID : getGimmickId());
}

void PomuGimmickDango::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    deleteCommonPreProcWith([this, fn = std::move(fn)] {
        // The node must outlive removeFromParent() at the end of this callback.
        keepAliveThisFrame();
        if (isDangoStick())
            dispatchDeleteMissionEvent(MISSION_ID, POMU_ID_INVALID, POMU_ID_INVALID,
                                       _mainPlayer->getPosition(), true);
        // The cell is released before `fn` runs, so whatever `fn` does next does not find this
        // piece there.
        clearCell();
        if (fn)
            fn();
        removeFromParent();
    });
    playDeleteSE(getGimmickId(), delayFrames, 3);
    deleteProc(delayFrames, false);
}

// --- mitarashi dango ---------------------------------------------------------------------------------------

void PomuGimmickMitarashiDango::setManagerAllCell(PomuCell* stickCell)
{
    linkSkewer(stickCell, MITARASHI);
}

std::vector<PomuCell*> PomuGimmickMitarashiDango::getDangoCellList() const
{
    return skewerCells(_managerCell, MITARASHI);
}

int PomuGimmickMitarashiDango::getDangoCount() const
{
    return ballCount(getDangoCellList());
}

PomuCell* PomuGimmickMitarashiDango::getTopDangoCell() const
{
    return top(getDangoCellList());
}

void PomuGimmickMitarashiDango::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    if (!isMitarashiDangoTare()) {
        deleteFromCell(std::move(fn), delayFrames, false, 3);
        return;
    }
    // Copied because the callback runs once the piece is being deleted, when `_cell` may no longer
    // be usable.
    PomuCell* cell = _cell;
    deleteFromCell(
        [cell, fn = std::move(fn)] {
            if (cell == nullptr) {
                if (fn)
                    fn();
                return;
            }
            // `fn` is handed on with the change instead of being called here, so it must not be
            // called a second time.
            cell->changeGimmick(SAUCE, fn, 0);
        },
        delayFrames, false, 3);
}

const std::string& PomuGimmickMitarashiDango::getAnmName(EAnimeType type, int& loop)
{
    if (type == GROWTH && isMitarashiTare())
        return formatAnmName("gi_%05d_add/add", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

void PomuGimmickMitarashiDango::changePartCell(EAnimeType)
{
    if (!isMitarashiTare())
        return;
    removePartSprite(_mainPlayer, "ch_dummy");
    hidePart(_mainPlayer, "ch_dummy_1");
    // Without a foreground player only the two character parts above are taken away.
    if (_fgPlayer == nullptr)
        return;
    for (const char* part : {"gi_img_1", "gi_img_4", "gi_glow_1", "gi_glow"})
        hidePart(_mainPlayer, part);
    removePartSprite(_mainPlayer, "gi_img_5");
    removePartSprite(_mainPlayer, "gi_img_6");
    removePartSprite(_fgPlayer, "ch_dummy");
    for (const char* part : {"ch_dummy_1", "gi_img_2", "gi_img_3", "gi_glow_2"})
        hidePart(_fgPlayer, part);
}
