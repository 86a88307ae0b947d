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
    decrementPomuCount = [](int) {};
    decrementGimmickCount = [](int) {};
    getStageMast = [](int) -> const StageMast* { return nullptr; };
    getStageMissionMast = [](int) { return std::vector<const StageMissionMast*>(); };
    isChallengeableGreatFlag = [](int) { return false; };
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

    playNormalScore = [](int, const engine::Vec2&, int) {};
    forciblyEndCountUp = [] {};
    isMissionOngoing = [](int, int) { return false; };
    headerNode = []() -> engine::Node* { return nullptr; };
}
