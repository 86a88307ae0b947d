/*
 * Gathers the groups deleted over a whole move, in one current record and a list of further ones.
 * Searches and counts walk the current record first, then the further ones in the order they were
 * added. The flags, boss and gimmick score beside them return to their starting values in clear.
 */
#include "Game/Pomu/DeletePomuGroupInfoManager.h"

#include "Game/Pomu/PomuGroup.h"

DeletePomuGroupInfoManager::DeletePomuGroupInfoManager() { clear(); }

DeletePomuGroupInfoManager::~DeletePomuGroupInfoManager() = default;

void DeletePomuGroupInfoManager::clear()
{
    _current.clear();
    for (const auto& info : _further)
        info->clear();
    _further.clear();
    _isClearBonus = false;
    _damagedBoss = nullptr;
    _scoreValid = false;
    _gimmickScore = 50;
}

void DeletePomuGroupInfoManager::add(PomuCell* cell, PomuGroup* group, int order) { _current.add(cell, group, order); }

DeletePomuGroupInfo* DeletePomuGroupInfoManager::addDeletePomuGroupInfo(
    const std::function<void(DeletePomuGroupInfo*)>& fill)
{
    auto info = std::make_unique<DeletePomuGroupInfo>();
    if (fill)
        fill(info.get());
    // The record is filled before it is kept, so one that received no group is simply discarded.
    if (info->getPomuGroupCount() == 0)
        return nullptr;
    _further.push_back(std::move(info));
    // Each record has its own allocation, so the returned pointer survives growth of the list, but
    // not clear.
    return _further.back().get();
}

bool DeletePomuGroupInfoManager::contains(PomuCell* cell) const
{
    if (_current.contains(cell))
        return true;
    for (const auto& info : _further)
        if (info->contains(cell))
            return true;
    return false;
}

void DeletePomuGroupInfoManager::forEachGroup(const std::function<void(PomuGroup*, PomuCell*)>& fn) const
{
    _current.forEachGroup(fn);
    for (const auto& info : _further)
        info->forEachGroup(fn);
}

void DeletePomuGroupInfoManager::forEachGroup(const std::function<void(PomuGroup*)>& fn) const
{
    forEachGroup([&fn](PomuGroup* group, PomuCell*) { fn(group); });
}

void DeletePomuGroupInfoManager::forEachCell(const std::function<void(PomuCell*)>& fn) const
{
    forEachGroup([&fn](PomuGroup* group) { group->every(fn); });
}

void DeletePomuGroupInfoManager::aggregate(PomuCountMap& map, bool allowTappedSuper) const
{
    forEachGroup([&map, allowTappedSuper](PomuGroup* group, PomuCell* cell) {
        group->aggregateToMap(map, cell, allowTappedSuper);
    });
}

bool DeletePomuGroupInfoManager::checkHitBoss(PomuBoss* boss) const
{
    bool hit = false;
    // After the first hit the remaining groups are still visited but no longer asked.
    forEachGroup([&hit, boss](PomuGroup* group) { hit = hit || group->checkHitBoss(boss); });
    return hit;
}
