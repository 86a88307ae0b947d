#pragma once
// The commodity master table: every thing the player can hold, spend or receive.

#include "Core/RapidJsonConfig.h"

#include <map>
#include <memory>
#include <vector>

class CommodityMast;

class CommodityInfo {
public:
    /// The holder the game manager owns.
    static CommodityInfo* getInstance();
    CommodityInfo();
    virtual ~CommodityInfo();

    void clearAllMaster();
    /// Adds the rows of "MastCommodity"; the first row of an id stays.
    void AddCommodityMastFromJson(const rapidjson::Value& masterData);

    /// The row of an id, or null (owned by the holder until it clears).
    [[nodiscard]] const CommodityMast* GetCommodityMast(int commodityId) const;
    /// The rows of a commodity type, ascending id.
    [[nodiscard]] std::vector<const CommodityMast*> getCommodityMastVec(int type) const;
    /// The row at a position of the type's list, or null outside the list.
    [[nodiscard]] const CommodityMast* getCommodityMastByIndex(int type, int index) const;

private:
    std::map<int, std::unique_ptr<CommodityMast>> _commodities;
};
