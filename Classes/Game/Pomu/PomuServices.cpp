#include "Game/Pomu/PomuServices.h"

#include "Data/GimmickInfo.h"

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
    decrementPomuCount = [](int) {};
    decrementGimmickCount = [](int) {};
    getStageMast = [](int) -> const StageMast* { return nullptr; };
    getStageMissionMast = [](int) { return std::vector<const StageMissionMast*>(); };
    isChallengeableGreatFlag = [](int) { return false; };
    checkRuleChangeIndex = [](int, int) {};

    // The gimmick property holder's fixed table.
    isOuterGimmick = GimmickInfo::isOuterGimmick;
    isMoveGimmick = GimmickInfo::isMoveGimmick;
    isBlocking = GimmickInfo::isBlocking;
    isDeletableGimmick = GimmickInfo::isDeletableGimmick;
    isNeverDeletableGimmick = GimmickInfo::isNeverDeletableGimmick;
    isLargeGimmick = GimmickInfo::isLargeGimmick;
    is2SquaresGimmick = GimmickInfo::is2SquaresGimmick;
    is3SquaresGimmick = GimmickInfo::is3SquaresGimmick;
    isDrum = GimmickInfo::isDrum;
    isBlockingButDeletable = GimmickInfo::isBlockingButDeletable;
    isCreamEclairGimmick = [](int id) { return GimmickInfo::isCreamEclairGimmick(id); };
    getDeleteCount = GimmickInfo::getDeleteCount;
    getOrgGimmickId = GimmickInfo::getOrgGimmickId;

    peekFillGimmickId = [] { return 1; };

    playNormalScore = [](int, const engine::Vec2&, int) {};
    forciblyEndCountUp = [] {};
    isMissionOngoing = [](int, int) { return false; };
    headerNode = []() -> engine::Node* { return nullptr; };
}
