#include "Game/Gimmick/PomuGimmick.h"

#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuServices.h"

#include "engine/Ref.h"

#include <cstdio>

PomuGimmick* PomuGimmick::createWithGimmickId(GimmickId id)
{
    auto* g = new PomuGimmick();
    if (!g->initWithVariables(id, 0)) {
        delete g;
        return nullptr;
    }
    g->autorelease();
    return g;
}

bool PomuGimmick::isOuter() const { return PomuServices::getInstance().isOuterGimmick(getGimmickId()); }

bool PomuGimmick::isBlocking() const { return PomuServices::getInstance().isBlocking(getGimmickId()); }

bool PomuGimmick::isMove() const { return PomuServices::getInstance().isMoveGimmick(getGimmickId()); }

bool PomuGimmick::isWarpIn() const
{
    // The soda inlets; warp families with other ids override.
    const GimmickId id = getGimmickId();
    return id == 111 || id == 121 || id == 131 || id == 141;
}

bool PomuGimmick::isWarpOut() const
{
    const GimmickId id = getGimmickId();
    return id == 112 || id == 122 || id == 132 || id == 142;
}

bool PomuGimmick::isBlockingButDeletable() const
{
    return PomuServices::getInstance().isBlockingButDeletable(getGimmickId());
}

bool PomuGimmick::isPossibleGulp(const PomuBase*) const { return false; }

void PomuGimmick::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    deleteFromCell(std::move(fn), delayFrames, false, 3);
}

void PomuGimmick::clearCell()
{
    for (PomuCell* c : getPomuCellList()) {
        if (c == nullptr)
            continue;
        if (c->getInnerGimmickRaw() == this)
            c->setInnerGimmick(nullptr);
        if (c->getOuterGimmick() == this)
            c->setOuterGimmick(nullptr);
    }
}

bool PomuGimmick::isDeletable(const PomuCell*) const
{
    if (isNeverDeletable())
        return false;
    return PomuServices::getInstance().isDeletableGimmick(getGimmickId());
}

bool PomuGimmick::isMovable() const { return isMove(); }

const std::string& PomuGimmick::getAnmName(EAnimeType type, int&)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "gi_%05d_wait/%d", getGimmickId(), static_cast<int>(type));
    _anmName = buf;
    return _anmName;
}

void PomuGimmick::decrementCountOnDeleteFromCell()
{
    PomuServices::getInstance().decrementGimmickCount(getGimmickId());
}

void PomuGimmick::setSsbpData(EAnimeType) {}
