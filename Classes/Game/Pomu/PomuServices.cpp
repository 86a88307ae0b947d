#include "Game/Pomu/PomuServices.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Node.h"

PomuServices& PomuServices::getInstance()
{
    static PomuServices* instance = new PomuServices();
    return *instance;
}

PomuServices::PomuServices() { reset(); }

void PomuServices::reset()
{
    turnedAround = [] { return 0; };
    boardId = [] { return 1; };
    setNewSuperPomuCell = [](void*) {};
    drumPartyBoost = [] { return false; };
    drumPartyBoostLevel = [] { return 0; };
    waitParam = [] { return 300; };
    decrementPomuCount = [](int) {};
    decrementGimmickCount = [](int) {};
    getStageMast = [](int) -> const StageMast* { return nullptr; };
    getStageMissionMast = [](int) { return std::vector<const StageMissionMast*>(); };
    isChallengeableGreatFlag = [](int) { return false; };
    getBossMast = [](int) -> const BossMast* { return nullptr; };
    myPomuIdList = [] { return std::vector<int>(); };
    pomuScore = [](int) { return 50; };
    scoreUpSkillAppliedPomuScore = [](int, int) { return 50; };
    companionSlotIndex = [](int) { return -1; };
    checkRuleChangeIndex = [](int, int) {};

    // Ids without a property row: not outer, not moving, blocking, deletable.
    isOuterGimmick = [](int) { return false; };
    isMoveGimmick = [](int) { return false; };
    isBlocking = [](int) { return true; };
    isDeletableGimmick = [](int) { return true; };
    isNeverDeletableGimmick = [](int) { return false; };
    isLargeGimmick = [](int) { return false; };
    is2SquaresGimmick = [](int) { return false; };
    is3SquaresGimmick = [](int) { return false; };
    isDrum = [](int) { return false; };
    isBlockingButDeletable = [](int id) { return id == 4401 || id == 5270 || id == 5340; };
    isCreamEclairGimmick = [](int id) { return (id >= 2102 && id <= 2109) || (id >= 2112 && id <= 2119); };
    getDeleteCount = [](int) { return 1; };
    getOrgGimmickId = [](int id) { return id; };

    peekFillGimmickId = [] { return 1; };

    dispatchDeleteMissionEvent = [](int, int, int, const engine::Vec2&, bool) {};
    dispatchDeleteRemainingDramPartyEvent = [](int, int, int, const engine::Vec2&, bool) {};
    dispatchChargeSkillEvent = [](int, const engine::Vec2&) {};

    playSE = [](int, int, bool) {};
    playGimmickSE = [](int, int, bool) {};

    playNormalScore = [](int, const engine::Vec2&, int) {};
    forciblyEndCountUp = [] {};
    isMissionOngoing = [](int, int) { return false; };
    isTutorialPlaying = [] { return false; };
    headerNode = []() -> engine::Node* { return nullptr; };
}

float PomuServices::frameToSec(float frames)
{
    return frames * static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
}

void PomuServices::delayFrame(engine::Node* node, std::function<void()> fn, float frames)
{
    const float seconds = frameToSec(frames);
    if (seconds <= 0.0f || node == nullptr) {
        fn();
        return;
    }
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(fn)), nullptr));
}
