/*
 * Keeps one end date per commodity and answers which items are free at this moment. Validity is
 * worked out on each query against the game manager's clock, so expired records stay in the map
 * until it is cleared. The pointers handed out belong to the map and end with it.
 */
#include "Data/FreeItemInfo.h"

#include "App/GameManager.h"
#include "Data/PomuInfo.h"

#include <algorithm>

namespace {

int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

} // namespace

FreeItemInfo* FreeItemInfo::getInstance()
{
    return GameManager::getInstance()->getFreeItemInfo();
}

FreeItemInfo::FreeItemInfo() = default;
FreeItemInfo::~FreeItemInfo() = default;

void FreeItemInfo::addFreeItemData(int commodityId, int64_t endDate)
{
    auto& record = _items[commodityId];
    if (!record)
        record = std::make_unique<FreeItemData>(commodityId, endDate);
    // Also runs for a record already held, so the latest call wins even when its date is earlier.
    record->setEndDate(endDate);
}

const FreeItemData* FreeItemInfo::getFreeItemData(int commodityId) const
{
    const auto it = _items.find(commodityId);
    return it == _items.end() ? nullptr : it->second.get();
}

const FreeItemData* FreeItemInfo::getValidFreeItemData(int commodityId) const
{
    const FreeItemData* record = getFreeItemData(commodityId);
    // With an end date of 1000, the record is returned at 1000 and is null at 1001.
    return record && record->getEndDate() >= now() ? record : nullptr;
}

std::vector<const FreeItemData*> FreeItemInfo::getValidFreeItemDataList() const
{
    // One clock reading serves the whole list, so all records are judged at the same moment.
    const int64_t current = now();
    std::vector<const FreeItemData*> valid;
    for (const auto& entry : _items) {
        if (entry.second->getEndDate() >= current)
            valid.push_back(entry.second.get());
    }
    std::stable_sort(valid.begin(), valid.end(), [](const FreeItemData* a, const FreeItemData* b) {
        return a->getEndDate() < b->getEndDate();
    });
    return valid;
}

std::vector<FreeItemData> FreeItemInfo::getValidFreeItemDataAndDoubleBoostPomuList() const
{
    std::vector<FreeItemData> items;
    for (const FreeItemData* record : getValidFreeItemDataList())
        items.push_back(*record);
    const int64_t doubleEnd = PomuInfo::getInstance()->getOtomoPomuDelCountDoubleDate();
    if (now() <= doubleEnd)
        items.emplace_back(DOUBLE_BOOST_POMU_COMMODITY_ID, doubleEnd);
    return items;
}

void FreeItemInfo::clearFreeItemDataMap()
{
    _items.clear();
}
