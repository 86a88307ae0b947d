#pragma once
// The commodity master table: every thing the player can hold, spend or receive, its kind and
// its price, and whether my balances can pay for it.

#include "Core/RapidJsonConfig.h"

#include <map>
#include <memory>
#include <vector>

class CommodityMast;

class CommodityInfo
{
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
    /// The row's position in its type's list; the list's length when it is not there.
    [[nodiscard]] int getCommodityIndexInType(const CommodityMast* row) const;
    /// The commodity that pays a draw of a gacha: its gachapo commodity with `gachapo`, else its first
    /// commodity until I have drawn it once, then its normal one. Null without a gacha or commodity row.
    [[nodiscard]] const CommodityMast* getGachaCommodityMast(int gachaId, bool gachapo) const;
    /// True when coins (price type 10) or total rubies (price type 0) cover the price (the discount
    /// price with `discount`); false for any other price type and for an unknown commodity.
    [[nodiscard]] bool checkBuyCommodity(int commodityId, bool discount) const;
    /// True when the balance of the price type (0 total rubies, 1 paid rubies, 10 coins, 20 my count
    /// of commodity 503) covers the price, ten times it with `tenDraws`.
    [[nodiscard]] bool checkBuyGacha(int commodityId, bool discount, bool tenDraws) const;

  private:
    std::map<int, std::unique_ptr<CommodityMast>> _commodities;
};
