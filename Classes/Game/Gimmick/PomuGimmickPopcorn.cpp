/*
 * Bursts popcorn and scones and throws their pieces at cells of the board. The popcorns' deletions
 * store a wait callback with a number of completions, and each grain, hit or miss, has to count
 * exactly one of them, or the caller's fn would come early or not at all. The board registers
 * target cells with their steps beforehand; grains take them in that order and drift off as misses
 * once the list is used up. The big popcorn keeps its list across hits until initBigPopcorn
 * empties it.
 */
#include "Game/Gimmick/PomuGimmickPopcorn.h"

#include "Core/CommonUtil.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Random.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int SCONE_BIG = 3902;
constexpr int SCONE_POP_DELAY_FRAMES = 15;
constexpr int SCONE_LAND_FRAMES = 43;
constexpr float HIT_TAIL_FRAMES = 3.0f;
constexpr int MISS_DRIFT = 300;

float frames(float n) { return CommonUtil::FrameToSec(n); }

std::string motionName(const char* format, int k)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, k);
    return buf;
}

// Uniform in -MISS_DRIFT..MISS_DRIFT from the shared engine.
float drift() { return static_cast<float>(static_cast<int>(engine::random() % (2 * MISS_DRIFT + 1)) - MISS_DRIFT); }

} // namespace

// --- popcorn -----------------------------------------------------------------------------------------------

void PomuGimmickPopcorn::addGimmickAction(PomuBase*, PomuCell* cell, ActionRunner runner)
{
    // The piece is not kept: a grain looks up whatever stands in the cell when it is thrown.
    _actions.emplace_back(cell, std::move(runner));
}

void PomuGimmickPopcorn::burstDeletingStep()
{
    // The event is sent while the gimmick still has its cell; the count comes last because it may
    // run the stored callback, which can remove this node.
    dispatchDeleteMissionEvent(getGimmickId(), getPomuId(), getBossId(), _mainPlayer->getPosition(), true);
    _mainPlayer->setVisible(false);
    clearCell();
    doWaitCallback();
}

void PomuGimmickPopcorn::popGrain(int k, engine::Node* layer, const engine::Vec2& start, const char* hitFormat,
                                  const char* missFormat)
{
    AnimationPlayer* grain = makeEffectPlayer(getGimmickId(), layer, start);
    const float fly = frames(FLY_FRAMES);
    if (_nextAction < _actions.size()) {
        // The entry is used up even when its cell holds no drawn piece; its runner is then not
        // called and the grain flies as a miss.
        const std::pair<PomuCell*, ActionRunner>& action = _actions[_nextAction++];
        PomuBase* occupant = action.first != nullptr ? action.first->getInner() : nullptr;
        if (occupant != nullptr && occupant->getMainPlayer() != nullptr) {
            playOnPlayer(grain, motionName(hitFormat, k), nullptr);
            const engine::Vec2 target = occupant->getPosition() + occupant->getMainPlayer()->getPosition();
            ActionRunner runner = action.second;
            grain->runAction(engine::Sequence::create(
                engine::MoveTo::create(fly, target), engine::CallFunc::create([this, grain, runner] {
                    // The runner must call its completion once, since that is this grain's share
                    // of the count; without a runner the landing counts itself.
                    grain->removeFromParent();
                    if (runner)
                        runner([this] { doWaitCallback(); });
                    else
                        doWaitCallback();
                }),
                nullptr));
            return;
        }
    }
    // The missed grain goes when both its motion and its drift are over: removed earlier, its motion's end
    // would never come and the popcorn would wait for it for ever.
    auto running = std::make_shared<int>(2);
    auto settle = [grain, running] {
        if (--*running == 0)
            grain->removeFromParent();
    };
    playOnPlayer(grain, motionName(missFormat, k), [this, settle] {
        doWaitCallback();
        settle();
    });
    // x is drawn before y: two draws as arguments of one call would take the compiler's order, and a seeded
    // play must throw the same grains on every build.
    const float dx = drift();
    const float dy = drift();
    grain->runAction(engine::Sequence::create(engine::MoveBy::create(fly, engine::Vec2(dx, dy)),
                                              engine::CallFunc::create(settle), nullptr));
}

void PomuGimmickPopcorn::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // Four completions: the burst step and three grains. fn runs before removeFromParent, so the
    // caller still finds the popcorn in the tree.
    storeWaitCallback(
        [this, fn = std::move(fn)] {
            keepAliveThisFrame();
            if (fn)
                fn();
            removeFromParent();
        },
        4);
    deleteCommonPreProcWith([this] { burstDeletingStep(); });
    clearMainPlayEndCallback();
    playAnime(STOP, 1);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(frames(static_cast<float>(delayFrames))), engine::CallFunc::create([this] {
            playDeleteSE(getGimmickId(), 0, 3);
            deleteProc(0, true);
        }),
        engine::DelayTime::create(frames(POP_DELAY_FRAMES)), engine::CallFunc::create([this] {
            for (int k = 1; k <= 3; ++k) {
                char part[32];
                // Grain 1 starts at part gi_01001_eff_2, grain 3 at gi_01001_eff_4.
                std::snprintf(part, sizeof part, "gi_01001_eff_%d", k + 1);
                engine::Vec2 offset(0, 0);
                getPartOffset(_mainPlayer, part, offset);
                popGrain(k, this, _mainPlayer->getPosition() + offset, "gi_01001_pop/pop_%d",
                         "gi_01001_pop/pop_miss_%d");
            }
        }),
        nullptr));
}

// --- big popcorn -------------------------------------------------------------------------------------------

void PomuGimmickBigPopcorn::initBigPopcorn()
{
    // Both are reset together: an index left at 3 over a new list would skip its first three
    // entries.
    _actions.clear();
    _nextAction = 0;
}

void PomuGimmickBigPopcorn::playDamage(int hits, int delayFrames, PomuCell*)
{
    // While a deletion is still being counted, a damage motion would stop its actions and the
    // throws in them, so the hit is ignored.
    if (isCallbackPending())
        return;
    playDeletePopcorn(hits, delayFrames, [this](engine::Node*) {
        clearMainPlayEndCallback();
        playAnime(WAIT, 1);
    });
}

void PomuGimmickBigPopcorn::playDeletePopcorn(int hits, int delayFrames, PlayEndCallback onEnd)
{
    // An earlier hit still in its delay is cancelled here together with its onEnd, but its hits
    // have already been subtracted, so the number stays right.
    stopAllActions();
    clearMainPlayEndCallback();
    if (getCurrentAnimeType() != ANIME_HIT)
        playAnime(STOP, 1);
    // Two hits and then three bring 6 down to 1. There is no lower limit here; changePartCell
    // shows a negative rest as 0.
    _remainingHits -= hits;
    setTargetMax(getTargetMax() - hits);
    auto hit = engine::CallFunc::create([this, onEnd = std::move(onEnd)] {
        setMainPlayEndCallback(onEnd);
        playAnime(ANIME_HIT, 1);
    });
    std::vector<engine::FiniteTimeAction*> steps;
    if (delayFrames > 0)
        steps.push_back(engine::DelayTime::create(frames(static_cast<float>(delayFrames))));
    steps.push_back(hit);
    steps.push_back(engine::DelayTime::create(frames(HIT_TAIL_FRAMES)));
    runAction(engine::Sequence::create(steps));
}

void PomuGimmickBigPopcorn::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // A second call during a deletion throws nothing, answers at once and leaves the running count
    // alone.
    if (isCallbackPending()) {
        if (fn)
            fn();
        return;
    }
    // Copied because the throws and the end come frames later, when setLastHit or setPops may have
    // been called again.
    const bool last = _lastHit;
    const int pops = _pops;
    // Twelve pops wait for 13 completions. The extra one comes from burstDeletingStep on the last
    // hit and straight from deleteProc on an earlier one, after which the popcorn stays on the
    // board.
    storeWaitCallback(
        [this, last, fn = std::move(fn)] {
            keepAliveThisFrame();
            if (fn)
                fn();
            if (last)
                removeFromParent();
        },
        (pops > 0 ? pops : 0) + 1);
    if (last)
        deleteCommonPreProcWith([this] { burstDeletingStep(); });
    clearMainPlayEndCallback();
    playAnime(STOP, 1);
    engine::Node* layer = getMatrix() != nullptr ? getMatrix()->getEffectLayer() : nullptr;
    if (layer == nullptr)
        layer = getParent() != nullptr ? getParent() : this;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(frames(static_cast<float>(delayFrames))), engine::CallFunc::create([this] {
            playDeleteSE(getGimmickId(), 0, 3);
            deleteProc(0, true);
        }),
        engine::DelayTime::create(frames(POP_DELAY_FRAMES)), engine::CallFunc::create([this, pops, layer] {
            engine::Vec2 offset(0, 0);
            getPartOffset(_mainPlayer, "effect", offset);
            // The layer is normally not the popcorn itself, so its own position is added;
            // PomuGimmickPopcorn throws on itself and leaves it out.
            const engine::Vec2 start = getPosition() + _mainPlayer->getPosition() + offset;
            // Motions repeat in threes: pop 4 uses motion 1 again, pop 12 motion 3.
            for (int i = 1; i <= pops; ++i)
                popGrain((i - 1) % 3 + 1, layer, start, "gi_01011_pop/pop_%d", "gi_01011_pop/pop_miss_%d");
        }),
        nullptr));
}

void PomuGimmickBigPopcorn::deleteProc(int frameCount, bool)
{
    clearMainPlayEndCallback();
    playAnime(STOP, 1);
    const bool last = _lastHit;
    CommonUtil::DelayFrame(
        this,
        [this, last] {
            playPomuAnime(last ? DELETE : ANIME_HIT, [this, last](engine::Node*) {
                // The count below may be the last one and remove the popcorn, yet playAnime(WAIT)
                // still runs on it afterwards, so keepAliveThisFrame has to come first.
                keepAliveThisFrame();
                clearMainPlayEndCallback();
                if (last)
                    doCallback(FID_ON_DELETING);
                else
                    doWaitCallback();
                playAnime(WAIT, 1);
            });
        },
        frameCount);
}

const std::string& PomuGimmickBigPopcorn::getAnmName(EAnimeType type, int& loop)
{
    switch (static_cast<int>(type)) {
    case 74:
        return formatAnmName("gi_01011_del_base/hit");
    case 4:
        return formatAnmName("gi_01011_del_base/del_1");
    case 5:
        return formatAnmName("gi_01011_del_base/del_2");
    default:
        return PomuGimmick::getAnmName(type, loop);
    }
}

void PomuGimmickBigPopcorn::changePartCell(EAnimeType type)
{
    _mainPlayer->setPartCell("gi_01011_base", "gi_01011", "gi_01011_img1");
    int shown = _remainingHits < 0 ? 0 : _remainingHits;
    // A group can end the popcorn with hits left, so a deleting motion shows none, whatever the
    // number says.
    if (type == DELETE || type == DELETE_SUPER)
        shown = 0;
    char cell[32];
    // Three hits left give popcorn_num_03; the part it is put into is named popcorn_num_6 whatever
    // the count.
    std::snprintf(cell, sizeof cell, "popcorn_num_%02d", shown);
    _mainPlayer->setPartCell("popcorn_num_6", "gi_01011", cell);
    const bool visible = shown >= 1 && _cell != nullptr;
    _mainPlayer->setPartVisible("popcorn_num_6", visible);
    _mainPlayer->setPartVisible("popcorn_num_base", visible);
}

// --- big scone ---------------------------------------------------------------------------------------------

bool PomuGimmickSconeBig::isDeletable(const PomuCell*) const
{
    return !(isOuterBlocking() && !isOuterBlockingButDeletable());
}

void PomuGimmickSconeBig::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // The hit leaves its mark in _ready, which playPop hands on in turn; without a hit there is no
    // split.
    deleteForPop(
        std::move(fn), delayFrames, [this] { burstDeletingStep(); }, _ready);
}

void PomuGimmickSconeBig::playPop(std::function<void()> fn)
{
    // Each small scone is thrown 15 frames after the pop starts and placed 43 frames later, at
    // frame 58. The count follows the placing; the flying player just removes itself when its
    // motion ends.
    popOntoTwoCells(std::move(fn), _ready, [this](int i, PomuCell* target, engine::Node* layer) {
        CommonUtil::DelayFrame(
            this,
            [this, i, target, layer] {
                char data[16];
                std::snprintf(data, sizeof data, "gi_%05d", SCONE_BIG);
                AnimationPlayer* scone = AnimationPlayer::create(data);
                scone->setPosition(getPosition() + _mainPlayer->getPosition());
                layer->addChild(scone);
                playOnPlayer(scone, motionName("gi_03902_pop/pop_%d", i), [scone] { scone->removeFromParent(); });
                scone->runAction(engine::MoveTo::create(frames(FLY_FRAMES), target->getIndex().getPosition()));
                CommonUtil::DelayFrame(
                    this,
                    [this, target] {
                        target->addGimmickSconeSmall([this] { doWaitCallback(); });
                    },
                    SCONE_LAND_FRAMES);
            },
            SCONE_POP_DELAY_FRAMES);
    });
}
