#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// The reward of a real-goods campaign tied to a pack sale.
class EventRealGiftCpPurchaseRewardMast
{
  public:
    std::string eventId;
    /// Pack sale of the campaign (text, `PackPurchaseProductMast`).
    std::string packSaleId;
    int commodityId = 0;
    /// Purchase count limit of the campaign reward.
    int limitPurchaseCnt = 0;

    EventRealGiftCpPurchaseRewardMast() = default;
    virtual ~EventRealGiftCpPurchaseRewardMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const std::string& packSaleId, const int& commodityId,
             const int& limitPurchaseCnt);
    /// Reads each row of the "MastEventRealGiftCpPurchaseReward" array of `source` into a new row and hands
    /// it to `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventRealGiftCpPurchaseRewardMast*)>& callback);
    /// The values as "%s,%s,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventRealGiftCpPurchaseReward" and the fields they fill, in reading order.
    static const MastTable<EventRealGiftCpPurchaseRewardMast> TABLE;
};
