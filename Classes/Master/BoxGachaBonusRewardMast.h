#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A bonus reward of a box lottery.
class BoxGachaBonusRewardMast
{
  public:
    int gachaId = 0;
    /// Commodity of the reward.
    int commodityId = 0;
    /// Parameter of the commodity (its meaning depends on the commodity's kind).
    int paramId = 0;
    int amount = 0;

    BoxGachaBonusRewardMast() = default;
    virtual ~BoxGachaBonusRewardMast();

    /// Assigns every field, in field order.
    void set(const int& gachaId, const int& commodityId, const int& paramId, const int& amount);
    /// Reads each row of the "MastBoxGachaBonusReward" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(BoxGachaBonusRewardMast*)>& callback);
    /// The values as "%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastBoxGachaBonusReward" and the fields they fill, in reading order.
    static const MastTable<BoxGachaBonusRewardMast> TABLE;
};
