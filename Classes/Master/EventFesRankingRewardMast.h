#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One reward of one rank band of a festival term's ranking.
class EventFesRankingRewardMast
{
  public:
    std::string eventId;
    /// Festival term of the ranking.
    int fesTermId = 0;
    /// Kind of ranking reward (2: the lucky-place rewards).
    int rewardType = 0;
    /// Order of the rank band.
    int rankDispOrder = 0;
    /// Order of the reward within the band.
    int rewardDispOrder = 0;
    int commodityId = 0;
    int paramId = 0;
    int amount = 0;
    /// First rank of the band.
    int dispRankFrom = 0;
    /// Last rank of the band.
    int dispRankTo = 0;

    EventFesRankingRewardMast() = default;
    virtual ~EventFesRankingRewardMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& fesTermId, const int& rewardType,
             const int& rankDispOrder, const int& rewardDispOrder, const int& commodityId, const int& paramId,
             const int& amount, const int& dispRankFrom, const int& dispRankTo);
    /// Reads each row of the "MastEventFesRankingReward" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventFesRankingRewardMast*)>& callback);
    /// The values as "%s,%d,%d,%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventFesRankingReward" and the fields they fill, in reading order.
    static const MastTable<EventFesRankingRewardMast> TABLE;
};
