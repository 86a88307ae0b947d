// The skill framework of the board: the skill's state, the effect steps of the window's skill animation, the
// common reactions to them, and the table by which the window reaches the skill operations.
#include "Game/Pomu/PomuMatrix.h"

#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuSkillPick.h"

#include <algorithm>

namespace {

// The glow of a listed piece on step 31.
constexpr int GLOW_LOOP = 1;

// A piece busy with a skill reaction keeps it; other objects have none.
bool busy(const PomuBase* p)
{
    const auto* piece = dynamic_cast<const Pomu*>(p);
    return piece != nullptr && piece->isActiveSkillPlaying();
}

// Left to right on the screen: a cell's screen x grows with y - x.
int screenOrderKey(const PomuBase* p)
{
    const PomuCell* c = p != nullptr ? p->getPomuCell() : nullptr;
    return c != nullptr ? c->getIndex().x - c->getIndex().y : 0;
}

} // namespace

// --- state -------------------------------------------------------------------------------------------------

void PomuMatrix::initApplySkill(const SkillEffectListener& listener, ESkillStatus status)
{
    if (_skillEffectListener != nullptr)
        _eventManager.removeListener(_skillEffectListener);
    _skillEffectListener = _eventManager.addPlaySkillEffectEventListener(listener);
    _skillStatus = status;
}

namespace {

bool awaiting(const PomuMatrix::SkillPieces& held)
{
    return std::any_of(held.reacting.begin(), held.reacting.end(),
                       [](const engine::RefPtr<Pomu>& p) { return p->isActiveSkillPlaying(); }) ||
           std::any_of(held.appearing.begin(), held.appearing.end(),
                       [](const engine::RefPtr<PomuBase>& p) { return p->isCallbackPending(); });
}

} // namespace

void PomuMatrix::initApplySkillAwaiting(const std::shared_ptr<SkillPieces>& held,
                                        const SkillEffectListener& listener, ESkillStatus status)
{
    // Handing the board back while a piece still plays would let a tap start a move on it, and the skill's
    // animation end would then take the place of the move's completion.
    initApplySkill(
        [this, held, listener](int type, int subType, int step) {
            if (type == SKILL_STEP_END && awaiting(*held)) {
                held->endCame = true;
                setSkillStatus(SKILL_STATUS_APPLYING);
                return;
            }
            listener(type, subType, step);
        },
        status);
}

PomuMatrix::Continuation PomuMatrix::skillPieceDone(const std::shared_ptr<SkillPieces>& held)
{
    // Held weakly: the pieces keep it in their completions, and the listener keeps the pieces.
    return [this, weak = std::weak_ptr<SkillPieces>(held)] {
        std::shared_ptr<SkillPieces> h = weak.lock();
        if (h == nullptr || !h->endCame || awaiting(*h))
            return;
        h->endCame = false;
        applySkillCallback();
    };
}

void PomuMatrix::applySkillForce()
{
    if (!_skillForceFunc)
        return;
    // A copy: the force step may end the skill, which clears the stored function.
    Continuation force = _skillForceFunc;
    force();
}

void PomuMatrix::applySkillCallback()
{
    if (_skillEffectListener != nullptr) {
        _eventManager.removeListener(_skillEffectListener);
        _skillEffectListener = nullptr;
    }
    Continuation callback = std::move(_skillCallback);
    _skillCallback = nullptr;
    _skillForceFunc = nullptr;
    // Finished before the callback runs: what it starts (a refill, the window's end) sees no skill in progress.
    _skillStatus = SKILL_STATUS_FINISHED;
    if (callback)
        callback();
}

// --- effect steps ------------------------------------------------------------------------------------------

void PomuMatrix::playSkillAnimeCommon(int type)
{
    if (type == SKILL_STEP_END) {
        if (_skillStatus == SKILL_STATUS_WAIT) {
            if (!_skillForceFunc) {
                applySkillCallback();
                return;
            }
            applySkillForce();
        }
        if (_skillStatus == SKILL_STATUS_APPLYING || _skillStatus == SKILL_STATUS_FINISHED)
            return;
        applySkillCallback();
        return;
    }
    if (type == 11)
        stopSelectableGuide([](PomuBase* p) { return !busy(p); });
}

void PomuMatrix::playSkillAnimeCommon(int type, const std::vector<Pomu*>& pieces)
{
    switch (type) {
    case 21:
    case 22:
    case 23:
        for (Pomu* p : pieces)
            if (!busy(p))
                p->playPomuStop();
        return;
    case 31:
        for (Pomu* p : pieces)
            if (!busy(p))
                p->playPomuAnime(PomuBase::GLOW, GLOW_LOOP, 0, -1);
        return;
    case 41:
    case 42:
    case 43: {
        const size_t n = pieces.size();
        const size_t third = n / 3;
        const size_t from = type == 41 ? 0 : (type == 42 ? third : 2 * third);
        const size_t to = type == 41 ? third : (type == 42 ? 2 * third : n);
        for (size_t i = from; i < to; ++i)
            if (!busy(pieces[i]))
                pieces[i]->playPomuStop();
        return;
    }
    default:
        playSkillAnimeCommon(type);
    }
}

// --- shared searches ---------------------------------------------------------------------------------------

void PomuMatrix::sortPomuList(std::vector<Pomu*>& pieces)
{
    std::sort(pieces.begin(), pieces.end(),
              [](const Pomu* a, const Pomu* b) { return screenOrderKey(a) > screenOrderKey(b); });
}

void PomuMatrix::sortPomuBaseList(std::vector<PomuBase*>& pieces)
{
    std::sort(pieces.begin(), pieces.end(),
              [](const PomuBase* a, const PomuBase* b) { return screenOrderKey(a) > screenOrderKey(b); });
}

void PomuMatrix::stopSelectableGuide(const PomuPredicate& predicate)
{
    const PomuPredicate accept = predicate ? predicate : [](PomuBase*) { return true; };
    for (PomuCell* c : _cellList)
        c->stopSelectableGuide(accept);
}

// --- the window's table ------------------------------------------------------------------------------------

PomuMatrix::SkillApplyResult PomuMatrix::applySkillOfType(SkillType type, int pomuId, PomuCell* target, bool success,
                                                          int effectVal, int effectVal2, const Continuation& done)
{
    SkillApplyResult result;
    result.applied = true;
    switch (type) {
    case 1: applySkillBaseScoreUp(pomuId, done); break;
    case 2: applySkillBaseScoreUpNeighbor(target, done); break;
    case 3: applySkillBaseScoreUpOne(target, done); break;
    case 4: applySkillBaseScoreUpAll(pomuId, done); break;
    case 5:
    case 6: applySkillBaseScoreUpSpecialPomu(pomuId, type, done); break;
    case 11:
        if (success)
            applySkillMoveUp(pomuId, done, effectVal);
        else
            applySkillFailureScoreUp(pomuId, done, effectVal2);
        break;
    case 101: applySkillMoveFront(target, done, effectVal); break;
    case 102: applySkillMoveBack(target, done, effectVal); break;
    case 111:
        applySkillGatherPomu(target, done, effectVal);
        result.effectTarget = target;
        break;
    case 112:
        applySkillGatherPomuOther(target, done, effectVal);
        result.effectTarget = target;
        break;
    case 113: result.effectTarget = applySkillGatherPomuRandom(pomuId, done, effectVal); break;
    case 114:
        if (success)
            applySkillGatherPomuOther(target, done, effectVal);
        else
            applySkillGatherRandomPomu(target, done, effectVal);
        break;
    case 201: applySkillChangeMostPomu(pomuId, done, effectVal); break;
    case 202: result.effectTargetList = applySkillChangeChain(target, done, effectVal); break;
    case 203: result.effectTargetList = applySkillIncrease(pomuId, done, effectVal); break;
    case 204: result.effectTargetList = applySkillChangeChainRandom(pomuId, done, effectVal); break;
    case 211: applySkillChangeDrumOrCoin(target, done, success); break;
    case 301: applySkillMoveAway(target, done, effectVal); break;
    case 302: applySkillMoveAwayNeighbor(target, done, effectVal); break;
    case 303: result.effectTargetList = applySkillMoveAwayExcept(pomuId, done, effectVal); break;
    case 304: result.effectTargetList = applySkillMoveAwayChain(target, done, effectVal); break;
    case 401:
        if (success)
            result.effectTarget = applySkillDeleteNeighborOne(target, done);
        else
            applySkillFailureScoreUp(pomuId, done, effectVal);
        break;
    case 402:
        if (success)
            result.effectTarget = applySkillDeleteNeighborGimmickChocolate(target, done);
        else
            applySkillFailureScoreUp(pomuId, done, effectVal);
        break;
    case 451: applySkillDeleteRandom(pomuId, target, done, effectVal); break;
    case 501: result.effectValue = applySkillGetCoin(pomuId, done, effectVal); break;
    case 511: applySkillFillPomuFix(pomuId, done, effectVal); break;
    case 521: applySkillSpaceDropPomu(pomuId, done, effectVal); break;
    default:
        // No board part: the caller's count of completions still gets this one.
        result.applied = false;
        if (done)
            done();
    }
    return result;
}
