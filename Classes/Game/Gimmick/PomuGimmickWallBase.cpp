/*
 * Animates a wall on one side of a cell and works out where and with which joint picture it is
 * drawn. The cell tells which side the wall stands on, and that side decides both the position and
 * the set of walls that getJoint examines. The resting animation depends on whether the wall is up
 * and on a flag that limits the lowering motion to one run.
 */
#include "Game/Gimmick/PomuGimmickWallBase.h"

#include "Game/Pomu/PomuCell.h"

namespace {

// A missing cell counts as having no wall, so callers that treat the board's edge as a joint test
// for null themselves.
bool wallOn(const PomuCell* cell, int side)
{
    return cell != nullptr && cell->getWall(static_cast<PomuCell::ECellDirection>(side)) != nullptr;
}

} // namespace

void PomuGimmickWallBase::playDefaultWallAnime() { playAnime(STOP, 1); }

void PomuGimmickWallBase::playRestingWallAnime(bool valid)
{
    if (valid) {
        playAnime(STOP, 1);
        return;
    }
    if (_loweredMotionPlayed) {
        playAnime(ANIME_WALL_STAY, 1);
        return;
    }
    // Set before the motion starts, so a second call while it still plays goes straight to the
    // lowered look. The valid branch leaves the flag set.
    _loweredMotionPlayed = true;
    playPomuAnime(ANIME_WALL_DOWN, [this](engine::Node*) {
        clearMainPlayEndCallback();
        playAnime(ANIME_WALL_STAY, 1);
    });
}

bool PomuGimmickWallBase::changeWallType(std::function<void()> fn)
{
    // Calling an empty std::function throws, hence the test.
    if (fn)
        fn();
    return false;
}

// A wall stays entered in the cells' wall maps for the whole stage.
void PomuGimmickWallBase::clearCell() {}

engine::Vec2 PomuGimmickWallBase::calcPosition() const
{
    if (_cell == nullptr)
        return PomuBase::calcPosition();
    const PomuCellIndex& i = _cell->getIndex();
    // The back sides are drawn from the neighbour that owns the picture's row.
    switch (_cell->getWallDirection(this)) {
    // For a cell at (3, 4), LEFT_BACK gives the position of (3, 3), RIGHT_BACK that of (2, 4) and
    // BACK that of (2, 3).
    case PomuCell::LEFT_BACK:
        return PomuCellIndex::getPosition(i.x, i.y - 1);
    case PomuCell::RIGHT_BACK:
        return PomuCellIndex::getPosition(i.x - 1, i.y);
    case PomuCell::BACK:
        return PomuCellIndex::getPosition(i.x - 1, i.y - 1);
    default:
        return PomuBase::calcPosition();
    }
}

// Here a and b say whether each end of the wall is closed, by another wall or by a missing
// neighbour; the pair then picks the picture within the l_ or r_ family.
PomuGimmickWallBase::EJoint PomuGimmickWallBase::getJoint() const
{
    if (_cell == nullptr)
        return R_ALL;
    const PomuCell* c = _cell;
    const int side = _cell->getWallDirection(this);
    bool a = true;
    bool b = true;
    switch (side) {
    case PomuCell::BACK:
    case PomuCell::FRONT:
        return CENTER;
    // Only a is worked out and b stays true, so this side yields L_ALL or L_SIDE; LEFT_BACK
    // likewise yields R_ALL or R_SIDE.
    case PomuCell::RIGHT_BACK: {
        const PomuCell* back = c->getBack();
        a = back == nullptr || wallOn(c, 6) || wallOn(back, 5) || wallOn(back, 3);
        break;
    }
    case PomuCell::LEFT_BACK: {
        const PomuCell* back = c->getBack();
        b = back == nullptr || wallOn(c, 2) || wallOn(back, 5) || wallOn(back, 3);
        break;
    }
    // A missing lf closes end a and a missing rb closes end b, while rf and f matter only through
    // their walls.
    case PomuCell::RIGHT_FRONT: {
        const PomuCell* lf = c->getLeftFront();
        const PomuCell* rf = c->getRightFront();
        const PomuCell* rb = c->getRightBack();
        const PomuCell* f = c->getFront();
        a = lf == nullptr || wallOn(c, 5) || wallOn(lf, 3) || (rf != nullptr && wallOn(rf, 5))
            || (f != nullptr && wallOn(f, 2));
        b = rb == nullptr || wallOn(c, 2) || wallOn(rb, 3) || (rf != nullptr && wallOn(rf, 2));
        break;
    }
    case PomuCell::LEFT_FRONT: {
        const PomuCell* lb = c->getLeftBack();
        const PomuCell* lf = c->getLeftFront();
        const PomuCell* rf = c->getRightFront();
        const PomuCell* f = c->getFront();
        a = lb == nullptr || wallOn(c, 6) || wallOn(lb, 5) || (lf != nullptr && wallOn(lf, 6));
        b = rf == nullptr || wallOn(c, 3) || wallOn(rf, 5) || (lf != nullptr && wallOn(lf, 3))
            || (f != nullptr && wallOn(f, 6));
        break;
    }
    default:
        return JOINT_NONE;
    }
    const bool left = side == PomuCell::RIGHT_BACK || side == PomuCell::LEFT_FRONT;
    if (a && b)
        return left ? L_ALL : R_ALL;
    // A RIGHT_FRONT wall with a true and b false becomes R_SIDE; a LEFT_FRONT wall with the same
    // values becomes L_BACK.
    if (a)
        return left ? L_BACK : R_SIDE;
    if (b)
        return left ? L_SIDE : R_BACK;
    return left ? L_CENTER : R_CENTER;
}

const char* PomuGimmickWallBase::jointName(EJoint joint)
{
    switch (joint) {
    case CENTER:
        return "center";
    case L_ALL:
        return "l_all";
    case L_BACK:
        return "l_back";
    case L_SIDE:
        return "l_side";
    case L_CENTER:
        return "l_center";
    case R_ALL:
        return "r_all";
    case R_SIDE:
        return "r_side";
    case R_BACK:
        return "r_back";
    case R_CENTER:
        return "r_center";
    default:
        return "";
    }
}
