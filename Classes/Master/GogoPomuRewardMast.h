#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A reward of a go-go event by its kind.
class GogoPomuRewardMast
{
  public:
    /// Kind of go-go event reward.
    int gogoPomuType = 0;
    int commodityId = 0;
    int paramId = 0;
    int amount = 0;

    GogoPomuRewardMast() = default;
    virtual ~GogoPomuRewardMast();

    /// Assigns every field, in field order.
    void set(const int& gogoPomuType, const int& commodityId, const int& paramId, const int& amount);
    /// Reads each row of the "MastGogoPomuReward" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(GogoPomuRewardMast*)>& callback);
    /// The values as "%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastGogoPomuReward" and the fields they fill, in reading order.
    static const MastTable<GogoPomuRewardMast> TABLE;
};
