#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A lottery: its kind, rate table, period and the commodities that pay for its draws.
class GachaMast
{
  public:
    /// Lottery id; the table's key.
    int gachaId = 0;
    /// Kind of lottery (`EGachaType`).
    int gachaType = 0;
    /// Rate table of the lottery.
    int gachaRateId = 0;
    std::string name;
    /// Start of the period.
    long long beginDate = 0;
    /// End of the period.
    long long endDate = 0;
    /// Commodity that pays for an ordinary draw.
    int normalCommodityId = 0;
    /// Commodity of the gachapo draw.
    int gachapoCommodityId = 0;
    /// Commodity that pays for the first draw.
    int firstCommodityId = 0;
    int limit = 0;
    int availableTime = 0;

    GachaMast() = default;
    virtual ~GachaMast();

    /// Assigns every field, in field order.
    void set(const int& gachaId, const int& gachaType, const int& gachaRateId, const std::string& name,
             const long long& beginDate, const long long& endDate, const int& normalCommodityId,
             const int& gachapoCommodityId, const int& firstCommodityId, const int& limit,
             const int& availableTime);
    /// Reads each row of the "MastGacha" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(GachaMast*)>& callback);
    /// The values as "%d,%d,%d,%s,%lld,%lld,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastGacha" and the fields they fill, in reading order.
    static const MastTable<GachaMast> TABLE;
};
