/*
 * Runs the deletion of gimmicks that take deliveries or act as material. A deleteGimmick() first
 * registers what the deleting step should do, then deleteProc() plays the motion after its delay,
 * and the motion's end leads through deleteActionCallback() to that step. The juicer and the tea
 * stay on their cells and take deliveries in turn, the plate and the fruit are replaced by their
 * product, and the jelly material spreads jelly before it is removed.
 */
#include "Game/Gimmick/PomuGimmickDestination.h"

#include "Core/CommonUtil.h"
#include "Data/GimmickInfo.h"
#include "Game/Pomu/PomuCell.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

constexpr int JELLY = 301;
constexpr int HOT_CAKE = 3801;
constexpr int FRUIT_BASKET = 4603;

} // namespace

// --- juicer ------------------------------------------------------------------------------------------------

void PomuGimmickJuicer::deleteGimmick(std::function<void()> fn, int)
{
    runDeliveryInTurn(
        [this](std::function<void()> done) {
            // The count of 1 matches the single doWaitCallback() in the deleting step; without
            // that call `done` would not run and the delivery would not end.
            storeWaitCallback(std::move(done), 1);
            deleteCommonPreProcWith([this] {
                playAnime(WAIT, 1);
                // The mission counts the juice that this juicer makes, not the juicer's own id.
                dispatchMissionAs(GimmickInfo::getJuiceGimmickId(getGimmickId()));
                doWaitCallback();
            });
            // The caller's delay is ignored: each delivery starts its motion after one frame.
            deleteProc(1, true);
        },
        std::move(fn));
}

void PomuGimmickJuicer::deleteProc(int frames, bool)
{
    CommonUtil::DelayFrame(
        this,
        [this] {
            playPomuAnime(DELETE, [this](engine::Node* player) {
                // Dropped before the step runs, because the juicer stays and goes on to play other
                // motions that must not end in another deletion.
                clearMainPlayEndCallback();
                deleteActionCallback(player);
            });
        },
        frames);
}

// --- sweet tea, hot cake plate, fruit ----------------------------------------------------------------------

void PomuGimmickDestination::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    deleteFromCell(std::move(fn), delayFrames, false, 3);
}

void PomuGimmickDestination::deleteProc(int frames, bool)
{
    // The callback of the motion still playing goes first, so it cannot fire while the piece
    // stands still waiting for its delay.
    clearMainPlayEndCallback();
    playAnime(STOP, 1);
    CommonUtil::DelayFrame(
        this,
        [this] {
            // Raised only when the motion starts; during the delay the piece keeps its place in
            // the drawing order.
            updateLocalZOrder(9990);
            playPomuAnime(DELETE, [this](engine::Node* player) {
                clearMainPlayEndCallback();
                deleteActionCallback(player);
            });
        },
        frames);
}

void PomuGimmickSweetTea::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // The tea serves every delivery and stays on its cell, so its deleting step keeps it.
    runDeliveryInTurn(
        [this, delayFrames](std::function<void()> done) {
            deleteCommonPreProcWith([this, done = std::move(done)] {
                dispatchDeleteMissionEvent(getGimmickId(), getPomuId(), getBossId(), _mainPlayer->getPosition(),
                                           true);
                playPomuStop();
                // Comes last, so the delivery ends only after its mission event is sent and the
                // motion is stopped.
                done();
            });
            playDeleteSE(getGimmickId(), delayFrames, 3);
            deleteProc(delayFrames, false);
        },
        std::move(fn));
}

void PomuGimmickHotCakePlate::deleteActionCallback(engine::Node*)
{
    // Replacing the gimmick can take this one off its cell, yet doCallback() below still needs it
    // alive.
    keepAliveThisFrame();
    if (_cell != nullptr)
        _cell->replaceGimmick(HOT_CAKE, nullptr);
    doCallback(FID_ON_DELETING);
}

void PomuGimmickFruit::deleteProc(int frames, bool flag)
{
    // Set before the motion because clearCell() reads it to decide whether to look in the outer
    // slot as well.
    _joined = true;
    PomuGimmickDestination::deleteProc(frames, flag);
}

void PomuGimmickFruit::deleteActionCallback(engine::Node*)
{
    keepAliveThisFrame();
    if (_cell != nullptr)
        _cell->replaceGimmick(FRUIT_BASKET, nullptr);
    doCallback(FID_ON_DELETING);
}

void PomuGimmickFruit::clearCell()
{
    // An outer fruit clears just the outer slot. A joined one that isOuter() does not report
    // clears that slot and then the inner ones. Each slot is emptied only if it still holds this
    // fruit, so a basket already put there stays.
    if (isOuter() || _joined) {
        if (_cell != nullptr && _cell->getOuterGimmick() == this)
            _cell->setOuterGimmick(nullptr);
        if (isOuter())
            return;
    }
    // A fruit deleted before the board moved it to the outer slot must not stay behind in its inner slots.
    for (PomuCell* c : getPomuCellList()) {
        if (c != nullptr && c->getInnerGimmickRaw() == this)
            c->setInnerGimmick(nullptr);
    }
}

const std::string& PomuGimmickFruit::getAnmName(EAnimeType type, int& loop)
{
    switch (static_cast<int>(type)) {
    case DELETE:
        return formatAnmName("gi_%05d_join/join", getGimmickId());
    case GROWTH:
        return formatAnmName("gi_%05d_wait/growth", getGimmickId());
    case 62:
        return formatAnmName("gi_%05d_fade/fade", getGimmickId());
    default:
        return PomuGimmick::getAnmName(type, loop);
    }
}

// --- materials ---------------------------------------------------------------------------------------------

const std::string& PomuGimmickHotCakeMaterial::getAnmName(EAnimeType type, int& loop)
{
    if (type == ANIME_ACT)
        return formatAnmName("gi_%05d_del/del_1", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

void PomuGimmickJellyMaterial::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    PomuCell* const cell = _cell;
    // Two signals are needed before the node is removed: one from the deleting step and one from
    // the spread, in either order.
    storeWaitCallback(
        [this, fn = std::move(fn)] {
            keepAliveThisFrame();
            if (fn)
                fn();
            removeFromParent();
        },
        2);
    deleteCommonPreProcWith([this] {
        dispatchDeleteMissionEvent(getGimmickId(), getPomuId(), getBossId(), _mainPlayer->getPosition(), true);
        // Only hidden, not removed, since the action sequence below runs on this node and still
        // has the spread to do.
        setVisible(false);
        clearCell();
        doWaitCallback();
    });
    playAnime(DELETE, 1);
    // Every way through must signal exactly once, or the node would stay hidden on the board for
    // good. The neighbours get no callback, so only the jelly on the own cell is waited for.
    auto spread = [this, cell] {
        if (cell == nullptr) {
            doWaitCallback();
            return;
        }
        for (PomuCell* n : cell->getNeighborCellList([](PomuCell* c) { return c->isAddableGimmickJelly(); }, false))
            n->addGimmickJelly(JELLY, nullptr);
        // An occupied outer slot leaves no room for jelly here, so the spread counts as done at
        // once.
        if (cell->getOuterGimmick() != nullptr) {
            doWaitCallback();
            return;
        }
        cell->addGimmickJelly(JELLY, [this] { doWaitCallback(); });
    };
    // With a delay of 10 frames the deletion starts at frame 10 and the spread at 10 + 45 = 55.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(CommonUtil::FrameToSec(static_cast<float>(delayFrames))),
        engine::CallFunc::create([this] {
            playDeleteSE(getGimmickId(), 0, 3);
            deleteProc(0, true);
        }),
        engine::DelayTime::create(CommonUtil::FrameToSec(SPREAD_DELAY_FRAMES)), engine::CallFunc::create(spread),
        nullptr));
}
