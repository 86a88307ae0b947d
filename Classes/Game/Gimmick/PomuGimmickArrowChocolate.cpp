/*
 * Resolves, deletes and animates arrow chocolates and balloons. In the four classes,
 * convertGimmickId swaps a random placeholder id for a concrete one, and later steps read their
 * facts from that id: the arrow's side, the next spin step, the balloon's added moves, the motion
 * name. An arrow leaves through a closure handed to the common pre-processing, while the
 * move-adding balloon flies off first and ends in doCallback.
 */
#include "Game/Gimmick/PomuGimmickArrowChocolate.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "UI/UIManager.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Random.h"

#include <iterator>

namespace {

template <size_t N> GimmickId drawFrom(const GimmickId (&table)[N])
{
    // The cast comes before the modulo, so the index stays within 0 to N - 1 even for a negative
    // random value.
    return table[static_cast<size_t>(engine::random()) % N];
}

const GimmickId ARROWS[] = {1611, 1621, 1631, 1641, 1651, 1661};
const GimmickId SPIN_ARROWS[] = {1711, 1721, 1731, 1741, 1751, 1761};
const GimmickId BALLOONS[] = {901, 902, 903, 904, 905};
const GimmickId KEY_BALLOONS[] = {911, 912, 913, 914, 915};

// The balloon's flight off the top left corner.
constexpr float BALLOON_FLY_FRAMES = 30.0f;
constexpr float BALLOON_TARGET_X = -288.0f;
constexpr float BALLOON_TARGET_ABOVE_BOTTOM = 1140.0f;

} // namespace

// --- arrows ------------------------------------------------------------------------------------------------

GimmickId PomuGimmickArrowChocolate::convertGimmickId(GimmickId id) { return id == 1691 ? drawFrom(ARROWS) : id; }

int PomuGimmickArrowChocolate::getArrowDirection() const
{
    // 1631 / 10 is 163, whose last digit gives 3; the unresolved 1691 gives 9 and so ends as 0.
    const int tens = (getGimmickId() / 10) % 10;
    return tens >= 1 && tens <= 6 ? tens : 0;
}

bool PomuGimmickArrowChocolate::isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell* deletedCell,
                                                                       const PomuCell*) const
{
    const int direction = getArrowDirection();
    // Without the null test, a null deletedCell would match an arrow whose neighbour lookup also
    // yields null.
    if (direction == 0 || deletedCell == nullptr)
        return false;
    return neighbor(_cell, direction) == deletedCell;
}

void PomuGimmickArrowChocolate::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    deleteCommonPreProcWith([this, fn = std::move(fn)] {
        // The mission id ignores the direction: 1641 reports 1611, and the spinning 1741 reports
        // 1711. removeFromParent stands last because it can release this object.
        dispatchMissionAs(getMissionGimmickId());
        clearCell();
        if (fn)
            fn();
        removeFromParent();
    });
    playDeleteSE(getGimmickId(), delayFrames, delayFrames);
    deleteProc(delayFrames, false);
}

void PomuGimmickArrowChocolate::decrementCountOnDeleteFromCell()
{
    takeMissionCount(getMissionGimmickId());
}

const std::string& PomuGimmickArrowChocolate::getAnmName(EAnimeType type, int& loop)
{
    switch (type) {
    case STOP:
    case WAIT:
        return formatAnmName("gi_%05d_wait/wait", getGimmickId());
    case DELETE:
        return formatAnmName("gi_%05d_del/del_1", getGimmickId());
    case DELETE_SUPER:
        return formatAnmName("gi_%05d_del/del_2", getGimmickId());
    default:
        return PomuGimmick::getAnmName(type, loop);
    }
}

GimmickId PomuGimmickArrowChocolateSpin::convertGimmickId(GimmickId id)
{
    return id == 1791 ? drawFrom(SPIN_ARROWS) : id;
}

void PomuGimmickArrowChocolateSpin::changeGimmick(std::function<void()> fn)
{
    const GimmickId id = getGimmickId();
    // Adding 10 steps the direction digit: 1711 becomes 1721, and 1761 wraps back to 1711.
    switchGimmick(id < 1761 ? id + 10 : 1711, std::move(fn), 15);
}

// --- balloons ----------------------------------------------------------------------------------------------

GimmickId PomuGimmickBalloonMoveUp::convertGimmickId(GimmickId id) { return id == 900 ? drawFrom(BALLOONS) : id; }

void PomuGimmickBalloonMoveUp::deleteActionCallback(engine::Node*)
{
    unscheduleUpdate();
    updateLocalZOrder(15000);
    // Both offsets start from the player's present place: at x 100 and y 400 with bottomY 0, the
    // drift is -388 and the rise 740.
    const engine::Vec2 pos = _mainPlayer->getPosition();
    // Both moves share this duration, so the callback after the drift also marks the end of the
    // rise.
    const float seconds = CommonUtil::FrameToSec(BALLOON_FLY_FRAMES);
    const float bottomY = UIManager::getInstance()->getBottomY();
    // The engine's moves set the position outright, so two moves on one node do not add up: the rise eases the
    // balloon's node while the main player drifts across.
    auto* up = engine::EaseSineIn::create(
        engine::MoveBy::create(seconds, engine::Vec2(0, bottomY + BALLOON_TARGET_ABOVE_BOTTOM - pos.y)));
    runAction(up);
    _mainPlayer->runAction(engine::Sequence::create(
        engine::MoveBy::create(seconds, engine::Vec2(BALLOON_TARGET_X - pos.x, 0)), engine::CallFunc::create([this] {
            const GimmickId id = getGimmickId();
            // Id 903 adds 3 moves; an id outside 901 to 909 adds none but still reaches
            // doCallback.
            if (id >= 901 && id <= 909)
                EventManager::dispatchAddMovesEvent(id - 900, 3);
            doCallback(FID_ON_DELETING);
        }),
        nullptr));
}

const std::string& PomuGimmickBalloonMoveUp::getAnmName(EAnimeType type, int& loop)
{
    if (type == DELETE)
        return formatAnmName("gi_%05d_del/del", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

GimmickId PomuGimmickBalloonKey::convertGimmickId(GimmickId id) { return id == 910 ? drawFrom(KEY_BALLOONS) : id; }

const std::string& PomuGimmickBalloonKey::getAnmName(EAnimeType type, int& loop)
{
    if (type == DELETE)
        return formatAnmName("gi_%05d_del/del", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}
