/*
 * Runs gimmicks that burst in stages: a cookie ripens and then spreads chocolate, a balloon throws
 * items, candy fires registered steps, and large balloons and gum first shrink to their small
 * kind. For the cookie and the balloon, deleteGimmick records the hit in _ripe or _popState; a
 * later playPop reads and clears that mark and does the work, or calls fn at once when there is
 * none. Wait callbacks tie the parallel motions together, so each throw, even one without a
 * target, has to count its share.
 */
#include "Game/Gimmick/PomuGimmickPopping.h"

#include "Core/CommonUtil.h"
#include "Core/TutorialManager.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Random.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int COOKIE = 5120;
constexpr int CHOCOLATE = 401;
constexpr float COOKIE_SPREAD_FRAMES = 30.0f;
constexpr int BALLOON = 5201;
constexpr float BALLOON_POP_FRAMES = 15.0f;
constexpr float BALLOON_LAND_FRAMES = 43.0f;
constexpr float SHRINK_WAIT_FRAMES = 10.0f;
constexpr float SHRINK_FRAMES = 19.0f;
constexpr float SHRINK_RISE = 49.0f;
constexpr float CANDY_POP_FRAMES = 40.0f;
constexpr int MISS_DRIFT = 300;

float frames(float n)
{
    return CommonUtil::FrameToSec(n);
}

std::string format(const char* fmt, int a)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a);
    return buf;
}

std::string format(const char* fmt, int a, int b)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// Uniform in -MISS_DRIFT..MISS_DRIFT from the shared engine.
float drift()
{
    return static_cast<float>(static_cast<int>(engine::random() % (2 * MISS_DRIFT + 1)) - MISS_DRIFT);
}

// A large balloon or gum shrinks into its anchor cell: it rises by a cell's offset while it changes to the
// small kind, then frees the three other cells it covered.
void shrink(PomuGimmick* g, GimmickId smallId, int delayFrames, std::function<void()> fn)
{
    // With delayFrames 5 the rise starts at frame 15 and ends at frame 34; changeGimmick gets the
    // same delay for its own part.
    AnimationPlayer* player = g->getMainPlayer();
    std::vector<engine::FiniteTimeAction*> steps;
    if (delayFrames > 0)
        steps.push_back(engine::DelayTime::create(frames(static_cast<float>(delayFrames))));
    steps.push_back(engine::DelayTime::create(frames(SHRINK_WAIT_FRAMES)));
    steps.push_back(engine::MoveBy::create(frames(SHRINK_FRAMES), engine::Vec2(0, SHRINK_RISE)));
    player->runAction(engine::Sequence::create(steps));
    PomuCell* anchor = g->getPomuCell();
    g->changeGimmick(smallId, g->getPomuId(), delayFrames, [g, player, anchor, fn = std::move(fn)] {
        // The rise is stopped before the position is reset, or one still running would push the
        // player off again.
        player->stopAllActions();
        g->resetPosition();
        if (anchor != nullptr) {
            // A cell is freed if it still holds g; another gimmick that has taken it meanwhile is
            // left alone. The anchor keeps g.
            for (PomuCell* c : {anchor->getFront(), anchor->getLeftFront(), anchor->getRightFront()})
                if (c != nullptr && c->getInnerGimmick() == g)
                    c->setInnerGimmick(nullptr);
        }
        if (fn)
            fn();
    });
}

engine::Node* effectLayerOf(PomuGimmick* g)
{
    PomuMatrix* board = g->getMatrix();
    engine::Node* layer = board != nullptr ? board->getEffectLayer() : nullptr;
    if (layer == nullptr)
        layer = g->getParent() != nullptr ? g->getParent() : g;
    return layer;
}

} // namespace

// --- chocolate chip cookie ---------------------------------------------------------------------------------

void PomuGimmickChocolateChipCookie::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // The hit does not remove the cookie: after the delay it plays the wait motion and then
    // ripens. _ripe is set before the count, so fn already finds the cookie ready for playPop.
    storeWaitCallback(std::move(fn), 1);
    CommonUtil::DelayFrame(
        this,
        [this] {
            playPomuAnime(WAIT, [this](engine::Node*) {
                clearMainPlayEndCallback();
                _ripe = true;
                doWaitCallback();
            });
        },
        delayFrames);
}

void PomuGimmickChocolateChipCookie::playGrowth(std::function<void()> fn)
{
    storeCallback(std::move(fn), FID_ON_APPEAR);
    setMainPlayEndCallback([this](engine::Node*) {
        playPomuStop();
        doCallback(FID_ON_APPEAR);
    });
    resetPosition();
    playAnime(WARP_OUT, 1);
}

void PomuGimmickChocolateChipCookie::playPop(std::function<void()> fn)
{
    if (!_ripe || _cell == nullptr) {
        if (fn)
            fn();
        return;
    }
    _ripe = false;
    PomuCell* own = _cell;
    PomuMatrix* board = getMatrix();
    // Each cell the board hands out here is taken from its list for this move.
    _targets = own->getCrossNeighborCellList(
        [board](PomuCell* c) {
            return board != nullptr && board->getGimmickChangeableCell(c) != nullptr &&
                   c->isAddableGimmickChocolateChip();
        },
        true);
    // Two completions lead here, the deleting step and the growth motion. The cookie's own cell
    // turns to chocolate last, and fn is handed to that replacement instead of being called here.
    storeWaitCallback(
        [this, own, fn = std::move(fn)] {
            keepAliveThisFrame();
            own->replaceGimmick(CHOCOLATE, fn);
        },
        2);
    deleteCommonPreProcWith([this] {
        dispatchDeleteMissionEvent(COOKIE, getPomuId(), getBossId(), _mainPlayer->getPosition(), true);
        doWaitCallback();
    });
    runAction(engine::Sequence::create(
        engine::DelayTime::create(frames(1)), engine::CallFunc::create([this] {
            playDeleteSE(getGimmickId(), 0, 3);
            deleteProc(0, true);
        }),
        engine::DelayTime::create(frames(COOKIE_SPREAD_FRAMES)), engine::CallFunc::create([this, own] {
            // The targets were fixed when the pop began, 31 frames earlier; their chocolate is not
            // waited for.
            for (PomuCell* c : _targets)
                c->addGimmickChocolateChip(nullptr);
            // The growth player hangs on the board, not on the cookie, so it needs the cookie's
            // position added and takes the z order of the cell.
            engine::Node* node =
                getMatrix() != nullptr ? static_cast<engine::Node*>(getMatrix()) : getParent();
            AnimationPlayer* growth = AnimationPlayer::create(format("gi_%05d", COOKIE));
            growth->setPosition(getPosition() + _mainPlayer->getPosition());
            if (node != nullptr)
                node->addChild(growth, own->getPomuZOrder());
            playOnPlayer(growth, format("gi_%05d_growth/growth", COOKIE), [this, growth] {
                growth->removeFromParent();
                doWaitCallback();
            });
        }),
        nullptr));
}

// --- sweets balloon ----------------------------------------------------------------------------------------

bool PomuGimmickSweetsBalloon::isFillableOnDeleted() const
{
    // A hit large balloon (5202) leaves the small one in its place, so its deletion does not empty
    // that cell.
    return getGimmickId() != 5202 && PomuGimmick::isFillableOnDeleted();
}

void PomuGimmickSweetsBalloon::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    const GimmickId id = getGimmickId();
    if (id == 5202) {
        // A shrunk balloon is marked at once and lives on: playPop will throw its items and leave
        // it on the board for another hit.
        _popState = SHRUNK;
        shrink(this, BALLOON, delayFrames, std::move(fn));
        return;
    }
    // Ids other than 5201 and 5202 have no deletion here; fn is still called so that the caller
    // does not wait for ever.
    if (id != BALLOON) {
        if (fn)
            fn();
        return;
    }
    storeWaitCallback(std::move(fn), 1);
    // This step is kept until playPop has finished its throws and runs it through FID_ON_DELETING;
    // until then the balloon is neither hidden nor taken off its cell.
    deleteCommonPreProcWith([this] {
        dispatchDeleteMissionEvent(getGimmickId(), getPomuId(), getBossId(), _mainPlayer->getPosition(),
                                   true);
        _mainPlayer->setVisible(false);
        clearCell();
        doWaitCallback();
    });
    // The balloon waits in its cell for the board's pop step.
    CommonUtil::DelayFrame(
        this,
        [this] {
            // A delayFrames of 0 still waits one frame. The state is set before the count, so fn
            // finds a balloon that is ready to pop.
            _popState = HIT;
            doWaitCallback();
        },
        delayFrames + 1);
}

void PomuGimmickSweetsBalloon::popStep(int i, PomuCell* target)
{
    const GimmickId drop = DROPS[i - 1];
    AnimationPlayer* pop =
        makeEffectPlayer(BALLOON, effectLayerOf(this), getPosition() + _mainPlayer->getPosition());
    playOnPlayer(pop, format("gi_%05d_pop/pop_%d", BALLOON, i), [pop] { pop->removeFromParent(); });
    // The item hangs on the part gi_dummy, so it moves with the pop and goes when the pop is
    // removed; a pop without that part flies without it.
    if (pop->indexOfPart("gi_dummy") >= 0) {
        AnimationPlayer* dropped = AnimationPlayer::create(format("gi_%05d", drop));
        pop->addChildNode("gi_dummy", dropped, 0);
        playOnPlayer(dropped, format("gi_%05d_wait/wait", drop), nullptr);
    }
    pop->runAction(engine::MoveTo::create(frames(FLY_FRAMES), target->getIndex().getPosition()));
}

void PomuGimmickSweetsBalloon::playPop(std::function<void()> fn)
{
    const EPopState state = _popState;
    if (state == NOTHING) {
        if (fn)
            fn();
        return;
    }
    _popState = NOTHING;
    const bool gone = state == HIT;
    // Five completions: four throws and the delete motion, which a shrunk balloon does not play
    // and so counts at once.
    storeWaitCallback(
        [this, gone, fn = std::move(fn)] {
            keepAliveThisFrame();
            // The deleting step comes before fn and the removal: it empties the cell while the
            // balloon still exists, and fn then sees the board without it.
            if (gone)
                doCallback(FID_ON_DELETING);
            if (fn)
                fn();
            if (gone)
                removeFromParent();
        },
        5);
    if (gone) {
        playPomuAnime(DELETE, [this](engine::Node*) {
            clearMainPlayEndCallback();
            doWaitCallback();
        });
    } else {
        doWaitCallback();
    }
    PomuMatrix* board = getMatrix();
    const TutorialManager* tutorial = TutorialManager::getInstance();
    for (int i = 1; i <= 4; ++i) {
        PomuCell* target = board != nullptr ? board->getGimmickChangeableCell(nullptr) : nullptr;
        // Each turn asks the board for another cell; the loop ends at one outside the protected
        // tutorial cells, or at null when the board has none to give.
        while (target != nullptr && tutorial->isPlaying() &&
               tutorial->isProtectedCell(target->getIndex().x, target->getIndex().y))
            target = board->getGimmickChangeableCell(nullptr);
        // A throw without a cell counts itself, or fn would never come.
        if (target == nullptr) {
            doWaitCallback();
            continue;
        }
        std::vector<engine::FiniteTimeAction*> steps;
        // A hit balloon throws after 15 frames and its items land at frame 58; a shrunk one throws
        // straight away and lands them at frame 43.
        if (gone)
            steps.push_back(engine::DelayTime::create(frames(BALLOON_POP_FRAMES)));
        steps.push_back(engine::CallFunc::create([this, i, target] { popStep(i, target); }));
        steps.push_back(engine::DelayTime::create(frames(BALLOON_LAND_FRAMES)));
        steps.push_back(engine::CallFunc::create([this, i, target] {
            target->replaceGimmick(
                DROPS[i - 1], [this] { doWaitCallback(); }, 0, true);
        }));
        runAction(engine::Sequence::create(steps));
    }
}

const std::string& PomuGimmickSweetsBalloon::getAnmName(EAnimeType type, int& loop)
{
    if (type == STOP || type == WAIT) {
        loop = 0;
        return formatAnmName("gi_%05d_wait/wait", getGimmickId());
    }
    return PomuGimmick::getAnmName(type, loop);
}

// --- popping candy -----------------------------------------------------------------------------------------

void PomuGimmickPoppinCandy::addGimmickAction(PomuCell* cell, Action action)
{
    _actions.emplace_back(cell, std::move(action));
}

void PomuGimmickPoppinCandy::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // Four completions: the candy's own deleting step and three pops, whether or not they have a
    // target.
    storeWaitCallback(
        [this, fn = std::move(fn)] {
            keepAliveThisFrame();
            if (fn)
                fn();
            removeFromParent();
        },
        4);
    deleteCommonPreProcWith([this] {
        dispatchDeleteMissionEvent(getGimmickId(), getPomuId(), getBossId(), _mainPlayer->getPosition(),
                                   true);
        _mainPlayer->setVisible(false);
        clearCell();
        doWaitCallback();
    });
    clearMainPlayEndCallback();
    playAnime(STOP, 1);
    // With delayFrames 10 the candy bursts at frame 10 and the pops start at frame 50. The
    // sequence runs on the candy itself, so the node has to stay in the tree until the last count.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(frames(static_cast<float>(delayFrames))), engine::CallFunc::create([this] {
            playDeleteSE(getGimmickId(), 0, 3);
            deleteProc(0, true);
        }),
        engine::DelayTime::create(frames(CANDY_POP_FRAMES)), engine::CallFunc::create([this] {
            for (int c = 1; c <= 3; ++c)
                pop(c);
        }),
        nullptr));
}

void PomuGimmickPoppinCandy::pop(int c)
{
    engine::Vec2 offset(0, 0);
    getPartOffset(_mainPlayer, format("gi_01001_eff_%d", c + 1).c_str(), offset);
    AnimationPlayer* popped = makeEffectPlayer(getGimmickId(), this, _mainPlayer->getPosition() + offset);
    const std::string motion = format("gi_03101_pop/pop_%d", c);
    const float fly = frames(FLY_FRAMES);
    if (_nextAction < _actions.size()) {
        // Steps are used in the order they were registered. The entry is copied, since the landing
        // reads it frames later.
        const std::pair<PomuCell*, Action> action = _actions[_nextAction++];
        // The landing counts here, not the motion's end, so no end callback is given. An entry
        // without a cell keeps the pop where it is for the length of the flight, and its step
        // still runs.
        playOnPlayer(popped, motion, nullptr);
        // The candy's node sits at the board's origin, so a cell's board position is also its position here.
        const engine::Vec2 target = action.first != nullptr
                                        ? action.first->getIndex().getPosition() - getPosition()
                                        : popped->getPosition();
        popped->runAction(engine::Sequence::create(engine::MoveTo::create(fly, target),
                                                   engine::CallFunc::create([this, popped, action] {
                                                       popped->removeFromParent();
                                                       if (action.second)
                                                           action.second([this] { doWaitCallback(); });
                                                       else
                                                           doWaitCallback();
                                                   }),
                                                   nullptr));
        return;
    }
    // A pop without a target goes when both its motion and its drift are over.
    auto running = std::make_shared<int>(2);
    auto settle = [popped, running] {
        if (--*running == 0)
            popped->removeFromParent();
    };
    // A pop without a target counts when its motion ends; the drift is not waited for.
    playOnPlayer(popped, motion, [this, settle] {
        doWaitCallback();
        settle();
    });
    // x before y, so a seeded play draws the same offsets on every build.
    const float dx = drift();
    const float dy = drift();
    popped->runAction(engine::Sequence::create(engine::MoveBy::create(fly, engine::Vec2(dx, dy)),
                                               engine::CallFunc::create(settle), nullptr));
}

// --- bubble gum --------------------------------------------------------------------------------------------

bool PomuGimmickBubbleGum::isFillableOnDeleted() const
{
    // Like the large balloon, a hit 3002 stays in its cell as the smaller kind.
    return getGimmickId() != 3002 && PomuGimmick::isFillableOnDeleted();
}

void PomuGimmickBubbleGum::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // A large gum takes two hits: the first turns 3002 into 3001, the second goes through
    // deleteFromCell. No pop state is kept, since gum has no later pop step.
    if (getGimmickId() == 3002) {
        shrink(this, 3001, delayFrames, std::move(fn));
        return;
    }
    deleteFromCell(std::move(fn), delayFrames, false, 3);
}

const std::string& PomuGimmickBubbleGum::getAnmName(EAnimeType type, int& loop)
{
    // STOP has no motion of its own: it gets the wait motion of the current id, with loop
    // overwritten by 0.
    if (type == STOP || type == WAIT) {
        loop = 0;
        return formatAnmName("gi_%05d_wait/wait", getGimmickId());
    }
    return PomuGimmick::getAnmName(type, loop);
}
