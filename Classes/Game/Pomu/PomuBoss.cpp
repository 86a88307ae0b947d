#include "Game/Pomu/PomuBoss.h"

#include "Game/Pomu/PomuCell.h"

#include <cstdio>

PomuBoss* PomuBoss::createWithBossId(int bossId)
{
    auto* b = new PomuBoss();
    if (!b->initWithBossId(bossId)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool PomuBoss::initWithBossId(int bossId)
{
    if (!initWithVariables(99999, 0))
        return false;
    setBossId(bossId);
    return true;
}

void PomuBoss::clearCell()
{
    PomuCell* c = getPomuCell();
    if (c == nullptr)
        return;
    for (PomuCell* f : {c, c->getRightFront(), c->getLeftFront(), c->getFront()})
        if (f != nullptr && f->getBoss() == this)
            f->setBoss(nullptr);
}

bool PomuBoss::isDeletable(const PomuCell*) const { return false; }

const std::string& PomuBoss::getAnmName(EAnimeType type, int&)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "gi_99999_%d", static_cast<int>(type));
    _anmName = buf;
    return _anmName;
}

void PomuBoss::setSsbpData(EAnimeType) {}
