#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A commodity: any item, currency amount, ticket or character the game hands out or sells, with its price.
class CommodityMast
{
  public:
    /// Commodity id; the table's key and the "commodityId" of every reward table.
    int commodityId = 0;
    /// Kind of commodity (`ECommodityType`); the commodity holder lists commodities by it.
    int type = 0;
    std::string name;
    /// Count the commodity stands for.
    int number = 0;
    /// Balance that pays the price (0 all rubies, 1 paid rubies, 10 coins, 20 the player's count of one
    /// ticket commodity).
    int priceType = 0;
    int price = 0;
    /// Price during a discount.
    int discountPrice = 0;
    /// Sale target the commodity belongs to (matched with the sale events of the configuration).
    int saleTarget = 0;
    std::string note;

    CommodityMast() = default;
    virtual ~CommodityMast();

    /// Assigns every field, in field order.
    void set(const int& commodityId, const int& type, const std::string& name, const int& number,
             const int& priceType, const int& price, const int& discountPrice, const int& saleTarget,
             const std::string& note);
    /// Reads each row of the "MastCommodity" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(CommodityMast*)>& callback);
    /// The values as "%d,%d,%s,%d,%d,%d,%d,%d,%s", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastCommodity" and the fields they fill, in reading order.
    static const MastTable<CommodityMast> TABLE;
};
