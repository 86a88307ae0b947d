#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One commodity a store product gives.
class PurchaseProductCommodityMast
{
  public:
    int purchaseId = 0;
    /// Commodity the product gives.
    int commodityId = 0;
    int amount = 0;

    PurchaseProductCommodityMast() = default;
    virtual ~PurchaseProductCommodityMast();

    /// Assigns every field, in field order.
    void set(const int& purchaseId, const int& commodityId, const int& amount);
    /// Reads each row of the "MastPurchaseProductCommodity" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(PurchaseProductCommodityMast*)>& callback);
    /// The values as "%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastPurchaseProductCommodity" and the fields they fill, in reading order.
    static const MastTable<PurchaseProductCommodityMast> TABLE;
};
