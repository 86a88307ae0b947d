/*
 * Gives every hook a neutral answer from construction on, so callers can invoke any of them
 * without first testing whether it is set.
 */
#include "Game/Pomu/PomuServices.h"

#include "engine/Node.h"

PomuServices& PomuServices::getInstance()
{
    static PomuServices* instance = new PomuServices();
    return *instance;
}

PomuServices::PomuServices() { reset(); }

void PomuServices::reset()
{
    peekFillGimmickId = [] { return 1; };

    playNormalScore = [](int, const engine::Vec2&, int) {};
    forciblyEndCountUp = [] {};
    isMissionOngoing = [](int, int) { return false; };
    headerNode = []() -> engine::Node* { return nullptr; };
}
