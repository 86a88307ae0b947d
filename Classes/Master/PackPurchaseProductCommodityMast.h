#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One content of a pack product.
class PackPurchaseProductCommodityMast
{
  public:
    /// Purchase product of the pack.
    int purchaseId = 0;
    /// Display order of the content.
    int order = 0;
    /// Commodity in the pack.
    int commodityId = 0;
    int amount = 0;
    /// Parameter of the commodity.
    int paramId = 0;

    PackPurchaseProductCommodityMast() = default;
    virtual ~PackPurchaseProductCommodityMast();

    /// Assigns every field, in field order.
    void set(const int& purchaseId, const int& order, const int& commodityId, const int& amount,
             const int& paramId);
    /// Reads each row of the "MastPackPurchaseProductCommodity" array of `source` into a new row and hands it
    /// to `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(PackPurchaseProductCommodityMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastPackPurchaseProductCommodity" and the fields they fill, in reading order.
    static const MastTable<PackPurchaseProductCommodityMast> TABLE;
};
