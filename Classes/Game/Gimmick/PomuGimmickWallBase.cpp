#include "Game/Gimmick/PomuGimmickWallBase.h"

PomuGimmickWallBase* PomuGimmickWallBase::createWithGimmickId(GimmickId id)
{
    auto* w = new PomuGimmickWallBase();
    if (!w->initWithVariables(id, 0)) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

void PomuGimmickWallBase::playDefaultWallAnime() { playAnime(STOP, 1); }

// A wall stays entered in the cells' wall maps for the whole stage.
void PomuGimmickWallBase::clearCell() {}
