#pragma once

#include <cstdint>

/// An item the player may use for free until a time.
class FreeItemData
{
  public:
    FreeItemData() = default;
    FreeItemData(int commodityId, int64_t endDate) : _commodityId(commodityId), _endDate(endDate) {}
    virtual ~FreeItemData();

    [[nodiscard]] int getCommodityId() const { return _commodityId; }
    void setCommodityId(int value) { _commodityId = value; }
    /// Unix ms; the item is free up to and including this moment.
    [[nodiscard]] int64_t getEndDate() const { return _endDate; }
    void setEndDate(int64_t value) { _endDate = value; }

  private:
    int _commodityId = 0;
    int64_t _endDate = 0;
};
