/*
 * Breaks a neriame bottle and spreads its candy over the bottle's cell and the free cross
 * neighbours. A wait callback counts two completions, the bottle's own deleting step and the
 * splash, then reports to the caller and removes the node. The splash runs as an action of the
 * bottle, which therefore has to stay in the tree until both are counted. Creeping neriame also
 * gets the name of its growth motion here.
 */
#include "Game/Gimmick/PomuGimmickNeriame.h"

#include "Core/CommonUtil.h"
#include "Game/Pomu/PomuCell.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// The splash waits for the bottle to burst.
constexpr float SPLASH_FRAMES = 45.0f;

} // namespace

const std::string& PomuGimmickExtendNeriame::getAnmName(EAnimeType type, int& loop)
{
    if (static_cast<int>(type) == 56)
        return formatAnmName("gi_%05d_growth_1/growth", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

void PomuGimmickNeriameBottle::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    storeWaitCallback(
        [this, fn = std::move(fn)] {
            keepAliveThisFrame();
            if (fn)
                fn();
            removeFromParent();
        },
        2);
    deleteCommonPreProcWith([this] {
        dispatchDeleteMissionEvent(getGimmickId(), getPomuId(), getBossId(), _mainPlayer->getPosition(),
                                   true);
        _mainPlayer->setVisible(false);
        clearCell();
        doWaitCallback();
    });
    playAnime(DELETE, 1);
    // The bottle leaves its cell before the splash lands; the splash still starts from that cell.
    PomuCell* own = _cell;
    const GimmickId neriame = getNeriameId();
    auto splash = [this, own, neriame] {
        if (own == nullptr) {
            doWaitCallback();
            return;
        }
        // The id from getNeriameId picks the pair of calls: 5270 tests for and adds creeping
        // neriame, another id the plain kind.
        const bool extend = neriame == 5270;
        const auto addable = [extend](PomuCell* c) {
            return extend ? c->isAddableGimmickExtendNeriame() : c->isAddableGimmickNeriame();
        };
        // The neighbours get no completion, so the count does not wait for them.
        for (PomuCell* c : own->getCrossNeighborCellList(addable, true)) {
            if (extend)
                c->addGimmickExtendNeriame(nullptr);
            else
                c->addGimmickNeriame(nullptr);
        }
        // An outer gimmick already on the bottle's cell keeps it; the splash then counts itself as
        // done.
        if (own->getOuterGimmick() != nullptr) {
            doWaitCallback();
            return;
        }
        if (extend)
            own->addGimmickExtendNeriame([this] { doWaitCallback(); });
        else
            own->addGimmickNeriame([this] { doWaitCallback(); });
    };
    // With delayFrames 10 the bottle breaks at frame 10 and the splash lands at frame 55.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(CommonUtil::FrameToSec(static_cast<float>(delayFrames))),
        engine::CallFunc::create([this] {
            playDeleteSE(getGimmickId(), 0, 3);
            deleteProc(0, true);
        }),
        engine::DelayTime::create(CommonUtil::FrameToSec(SPLASH_FRAMES)), engine::CallFunc::create(splash),
        nullptr));
}
