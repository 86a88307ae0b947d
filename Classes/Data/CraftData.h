#pragma once

#include "Data/CraftRankingData.h"

#include <memory>
#include <string>
#include <vector>

/// The ranking of one craft item.
class CraftData
{
  public:
    CraftData() = default;
    virtual int getCraftItemId() const { return _craftItemId; }
    virtual void setCraftItemId(int value) { _craftItemId = value; }
    virtual ~CraftData();

    /// Updates the player's entry or appends one; returns it (owned by the record).
    CraftRankingData* addCraftRankingData(const std::string& playerId, int rank, int amount);
    /// The ranking in arrival order.
    [[nodiscard]] const std::vector<std::unique_ptr<CraftRankingData>>& getCraftRankingList() const
    {
        return _rankings;
    }

  private:
    int _craftItemId = 0;
    std::vector<std::unique_ptr<CraftRankingData>> _rankings;
};
