/*
 * Collects the groups deleted in one step, slot by slot, and reports when they have all finished.
 * Entries hold plain pointers, while a parallel list of references keeps the groups alive until
 * clear. Completion is judged by comparing the calls to onDeletedHandler with the number of
 * entries.
 */
#include "Game/Pomu/DeletePomuGroupInfo.h"

#include "Game/Pomu/PomuGroup.h"

void DeletePomuGroupInfo::add(PomuCell* cell, PomuGroup* group, int order)
{
    // The requested number is not kept: with two slots, order 7 opens slot 2, and another add with
    // order 7 opens slot 3.
    if (order < 0 || static_cast<size_t>(order) >= _entries.size()) {
        _entries.push_back(std::make_unique<std::vector<PomuGroupInfo>>());
        order = static_cast<int>(_entries.size()) - 1;
    }
    _entries[static_cast<size_t>(order)]->push_back({cell, group});
    _groups.emplace_back(group);
}

bool DeletePomuGroupInfo::contains(PomuCell* cell) const
{
    for (const auto& slot : _entries)
        for (const PomuGroupInfo& info : *slot)
            if (info.group != nullptr && info.group->contains(cell))
                return true;
    return false;
}

std::vector<PomuGroupInfo>* DeletePomuGroupInfo::getPomuGroupInfo(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _entries.size())
        return nullptr;
    return _entries[static_cast<size_t>(index)].get();
}

int DeletePomuGroupInfo::getPomuGroupCount() const
{
    // Counts entries, not distinct groups: a group added twice needs two finish calls.
    int n = 0;
    for (const auto& slot : _entries)
        n += static_cast<int>(slot->size());
    return n;
}

void DeletePomuGroupInfo::forEachCell(const std::function<void(PomuCell*)>& fn) const
{
    forEachGroup([&fn](PomuGroup* group) { group->every(fn); });
}

void DeletePomuGroupInfo::forEachGroup(const std::function<void(PomuGroup*)>& fn) const
{
    forEachGroup([&fn](PomuGroup* group, PomuCell*) { fn(group); });
}

void DeletePomuGroupInfo::forEachGroup(const std::function<void(PomuGroup*, PomuCell*)>& fn) const
{
    for (const auto& slot : _entries)
        for (const PomuGroupInfo& info : *slot)
            if (info.group != nullptr)
                fn(info.group, info.cell);
}

void DeletePomuGroupInfo::onDeletedHandler()
{
    ++_deletedCount;
    if (_deletedCount >= getPomuGroupCount() && _onAllDeleted)
        _onAllDeleted();
}

void DeletePomuGroupInfo::clear()
{
    for (const auto& slot : _entries)
        for (const PomuGroupInfo& info : *slot)
            if (info.group != nullptr)
                info.group->clear();
    // The entries go before the references, since releasing those may destroy the groups they
    // point to. The callback survives clear.
    _entries.clear();
    for (const auto& group : _groups)
        group->clear();
    _groups.clear();
    _deletedCount = 0;
}
