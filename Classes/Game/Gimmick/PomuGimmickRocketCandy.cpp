/*
 * Runs the rocket candy, which counts down by hits and explodes at zero, and the taiyaki, which
 * jumps to its cell's position. A rocket hit plays the count motion; the last one goes on to the
 * delete motion, the flying stars and the registered action before reporting completion.
 * initRocket then rearms an exploded rocket and empties its action list, so actions for the next
 * explosion have to be added after it. The taiyaki keeps its caller's callback in a member until
 * finishMove hands it over.
 */
#include "Game/Gimmick/PomuGimmickRocketCandy.h"

#include "Core/CommonUtil.h"
#include "Game/Pomu/PomuCell.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Random.h"

#include <cstdio>

namespace {

// Both mission events and stage counts use these fixed ids instead of the gimmick's current id.
constexpr int ROCKET_MISSION_ID = 2701;
constexpr int TAIYAKI_MISSION_ID = 5180;
constexpr int SKILL_DELETE_ROCKET = 401;
constexpr int POP_EFFECT_DELAY_FRAMES = 64;
constexpr int ACTION_DELAY_FRAMES = 30;
// A motion whose length is unknown without animation data.
constexpr float DEFAULT_MOTION_FRAMES = 30.0f;
const char* const STAR_PARTS[] = {"gi_2701_star_b", "gi_2701_star_pi", "gi_2701_star_pu", "gi_2701_star_y"};

} // namespace

// --- rocket candy ------------------------------------------------------------------------------------------

bool PomuGimmickRocketCandy::isDeletable(const PomuCell*) const { return !isOuterBlocking(); }

void PomuGimmickRocketCandy::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // Runs when the hit is over, whichever path below ends it. _exploded is set before fn, so a
    // caller that goes straight on to initRocket finds the rocket ready to rearm.
    storeWaitCallback(
        [this, fn = std::move(fn)] {
            if (_count < 1)
                _exploded = true;
            if (fn)
                fn();
        },
        1);
    deleteCommonPreProcWith([this] { dispatchMissionAs(ROCKET_MISSION_ID); });
    CommonUtil::DelayFrame(
        this,
        [this] {
            // A rocket that has exploded but not been rearmed finishes at once, so the count is
            // not lowered below zero.
            if (_exploded) {
                doWaitCallback();
                return;
            }
            playPomuAnime(GIMMICK_76, [this](engine::Node*) {
                clearMainPlayEndCallback();
                // Lowered only after the motion, so the digits drawn during it still start from
                // the old count. A hit at 2 leaves 1 and completes here; a hit at 1 leaves 0 and
                // goes on to explode.
                --_count;
                if (_count != 0) {
                    doWaitCallback();
                    return;
                }
                // Timed from the start of the delete motion, not from its end, so the stars run on
                // a separate clock from the completion below.
                CommonUtil::DelayFrame(this, [this] { popEffect(); }, POP_EFFECT_DELAY_FRAMES);
                playPomuAnime(DELETE, [this](engine::Node*) {
                    clearMainPlayEndCallback();
                    doCallback(FID_ON_DELETING);
                    CommonUtil::DelayFrame(
                        this,
                        [this] {
                            // Completion must be reached on each branch, or the caller waits
                            // forever. Only the first registered action is run, and it takes over
                            // the duty to call the completion; an empty list or an empty runner
                            // completes directly.
                            if (_actions.empty()) {
                                doWaitCallback();
                                return;
                            }
                            ActionRunner runner = _actions.front().second;
                            if (runner)
                                runner([this] { doWaitCallback(); });
                            else
                                doWaitCallback();
                        },
                        ACTION_DELAY_FRAMES);
                });
            });
        },
        delayFrames);
}

void PomuGimmickRocketCandy::initRocket(std::function<void()> fn)
{
    _launched = false;
    // A rocket that did not explode keeps its count and its actions, and fn runs immediately.
    if (!_exploded) {
        if (fn)
            fn();
        return;
    }
    _exploded = false;
    // State is reset before the return motion starts, so digits drawn from here on show the full
    // count again.
    _count = FULL_COUNT;
    _actions.clear();
    storeWaitCallback(std::move(fn), 1);
    playPomuAnime(ANIME_BACK, [this](engine::Node*) {
        clearMainPlayEndCallback();
        updateLocalZOrder(10000);
        doWaitCallback();
    });
}

void PomuGimmickRocketCandy::addGimmickAction(PomuBase* piece, ActionRunner runner)
{
    _actions.emplace_back(piece, std::move(runner));
}

void PomuGimmickRocketCandy::popEffect()
{
    std::vector<engine::Vec2> targets;
    // Walks from the rocket's cell in its direction until neighbor returns null. Cells without an
    // inner are passed over but do not end the walk.
    for (PomuCell* c = neighbor(_cell, getDirection()); c != nullptr; c = neighbor(c, getDirection())) {
        if (c->getInner() != nullptr)
            targets.push_back(c->getIndex().getPosition());
    }
    const engine::Vec2 origin = _mainPlayer->getPosition();
    for (const engine::Vec2& target : targets) {
        // k runs from 1 to 4 and picks both the start part and the motion: 3 gives
        // "gi_2701_star_pu" and "gi_02701_pop/pop_3".
        const int k = static_cast<int>(engine::random() % 4) + 1;
        engine::Vec2 offset(0, 0);
        getPartOffset(_mainPlayer, STAR_PARTS[k - 1], offset);
        AnimationPlayer* star = makeEffectPlayer(ROCKET_MISSION_ID, this, origin + offset);
        char motion[64];
        std::snprintf(motion, sizeof motion, "gi_%05d_pop/pop_%d", ROCKET_MISSION_ID, k);
        // Each star removes itself when its pop motion ends; the flight runs alongside and does
        // not control its lifetime.
        playOnPlayer(star, motion, [star] { star->removeFromParent(); });
        star->runAction(engine::MoveTo::create(CommonUtil::FrameToSec(FLY_FRAMES), target));
    }
    // Raised for the explosion; initRocket sets the order to 10000 when the rocket has come back.
    updateLocalZOrder(15000);
    playPomuEffect(DELETE_OVER, 1, 0);
}

void PomuGimmickRocketCandy::playActiveSkillAnime(SkillType type, int a, std::function<void()> fn, int b, int c)
{
    // This skill plays no motion on the rocket, but fn must still be called so the skill's caller
    // can continue.
    if (type == SKILL_DELETE_ROCKET) {
        if (fn)
            fn();
        return;
    }
    PomuGimmick::playActiveSkillAnime(type, a, std::move(fn), b, c);
}

void PomuGimmickRocketCandy::changePartCell(EAnimeType)
{
    char cell[32];
    // The part names are fixed slots, not values: with a count of 3, slot "gi_num_w_5" shows 3 and
    // slot "gi_num_w_4" shows 2, the number that follows.
    std::snprintf(cell, sizeof cell, "gi_num_w_%d", _count);
    _mainPlayer->setPartCell("gi_num_w_5", "gi_02701", cell);
    std::snprintf(cell, sizeof cell, "gi_num_w_%d", _count - 1);
    _mainPlayer->setPartCell("gi_num_w_4", "gi_02701", cell);
}

void PomuGimmickRocketCandy::setSsbpData(EAnimeType type)
{
    // The over effect lives in a different data set from the rocket's own motions, so it is bound
    // to the effect player before the base handling.
    if (type == DELETE_OVER) {
        bindData(_effectPlayer, "ef_puzzle_item");
        return;
    }
    PomuGimmick::setSsbpData(type);
}

const std::string& PomuGimmickRocketCandy::getAnmName(EAnimeType type, int& loop)
{
    if (type == DELETE_OVER)
        return formatAnmName("ef_use_item_over_rocketcandy/ef_use_item_over_rocket_%d", getDirection());
    if (type == GIMMICK_76)
        return formatAnmName("gi_%05d_count/down", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

// Reads the count before the hit lowers it, so it must run before deleteGimmick's count motion
// ends.
void PomuGimmickRocketCandy::decrementCountOnDeleteFromCell()
{
    // Only the hit that explodes the rocket counts for the stage.
    if (_count == 1)
        takeMissionCount(ROCKET_MISSION_ID);
}

// --- taiyaki -----------------------------------------------------------------------------------------------

void PomuGimmickTaiyaki::playMoveAnime(std::function<void()> fn, int delayFrames, int moveFrames)
{
    // One slot holds the callback, so a move should finish before the next one begins.
    _moving = true;
    _moveCallback = std::move(fn);
    auto idleThenJump = [this, moveFrames] {
        playPomuAnime(WAIT, [this, moveFrames](engine::Node*) {
            clearMainPlayEndCallback();
            // The target is worked out when the idle motion ends, so it reflects the taiyaki's
            // place at that moment and not at the call.
            playMoveAnime(calcPosition(), JUMP, moveFrames);
        });
    };
    if (delayFrames < 1) {
        idleThenJump();
        return;
    }
    CommonUtil::DelayFrame(this, idleThenJump, delayFrames);
}

void PomuGimmickTaiyaki::playMoveAnime(const engine::Vec2& position, EAnimeType type, int frames)
{
    clearMainPlayEndCallback();
    playAnime(type, 1);
    // Frames 0: the jump lasts as long as its motion; a motion missing from the data has no length of its own.
    float moveFrames = static_cast<float>(frames);
    if (frames <= 0) {
        // The length is trusted only if the player is really on the requested motion; otherwise it
        // could belong to an earlier one. A 24-frame motion gives 24, a missing one gives 30.
        const bool loaded = _mainPlayer->hasData() && _mainPlayer->getPlayAnimeName() == getCurrentAnimeName();
        moveFrames = loaded && _mainPlayer->getMaxFrame() > 0 ? static_cast<float>(_mainPlayer->getMaxFrame())
                                                              : DEFAULT_MOTION_FRAMES;
    }
    _mainPlayer->runAction(engine::Sequence::create(
        engine::MoveTo::create(CommonUtil::FrameToSec(moveFrames), position), engine::CallFunc::create([this] {
            // finishMove comes last because it runs the caller's code, by which time the taiyaki
            // is already back on WAIT.
            keepAliveThisFrame();
            playAnime(WAIT, 0);
            finishMove();
        }),
        nullptr));
}

void PomuGimmickTaiyaki::doPropellerPomulingCallback(engine::Node*) { finishMove(); }

void PomuGimmickTaiyaki::finishMove()
{
    // The callback is taken out and the state cleared before the call, so fn can start another
    // move without having it wiped. A second finish, from the jump or the propeller callback,
    // finds nothing to run.
    std::function<void()> fn = std::move(_moveCallback);
    _moveCallback = nullptr;
    _moving = false;
    if (fn)
        fn();
}

void PomuGimmickTaiyaki::dispatchDeleteMissionEvent(int, int pomuId, int bossId, const engine::Vec2& pos, bool flag)
{
    // The incoming id is ignored, so the event and the stage count below agree on one mission id.
    PomuBase::dispatchDeleteMissionEvent(TAIYAKI_MISSION_ID, pomuId, bossId, pos, flag);
}

void PomuGimmickTaiyaki::decrementCountOnDeleteFromCell()
{
    takeMissionCount(TAIYAKI_MISSION_ID);
}

const std::string& PomuGimmickTaiyaki::getAnmName(EAnimeType type, int& loop)
{
    if (type == JUMP)
        return formatAnmName("gi_%05d_act/jump", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}
