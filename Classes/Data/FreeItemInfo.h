#pragma once
// The items the player may use for free until a time, by commodity id.

#include "Data/FreeItemData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class FreeItemInfo
{
  public:
    /// The commodity id of the companion double-removal entry.
    static constexpr int DOUBLE_BOOST_POMU_COMMODITY_ID = 801;

    /// The holder the game manager owns.
    static FreeItemInfo* getInstance();
    FreeItemInfo();
    virtual ~FreeItemInfo();

    /// Creates the commodity's record when absent, then sets its end date (Unix ms).
    void addFreeItemData(int commodityId, int64_t endDate);
    /// The record of a commodity, or null (owned by the holder until it clears).
    [[nodiscard]] const FreeItemData* getFreeItemData(int commodityId) const;
    /// The record while its end date is not before now, else null.
    [[nodiscard]] const FreeItemData* getValidFreeItemData(int commodityId) const;
    /// The records still valid, by end date ascending; equal end dates keep commodity-id order.
    [[nodiscard]] std::vector<const FreeItemData*> getValidFreeItemDataList() const;
    /// Copies of the valid records, then commodity 801 with the end of the companion double-removal
    /// period while that period has not ended.
    [[nodiscard]] std::vector<FreeItemData> getValidFreeItemDataAndDoubleBoostPomuList() const;
    void clearFreeItemDataMap();
    /// Nothing: the holder keeps no master table.
    void clearAllMaster() {}

  private:
    std::map<int, std::unique_ptr<FreeItemData>> _items;
};
