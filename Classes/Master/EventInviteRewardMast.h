#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A reward of a friend-invite event by invite count.
class EventInviteRewardMast
{
  public:
    std::string eventId;
    int rewardType = 0;
    /// Invites needed for the reward.
    int inviteCount = 0;
    int commodityId = 0;
    int paramId = 0;
    int amount = 0;

    EventInviteRewardMast() = default;
    virtual ~EventInviteRewardMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& rewardType, const int& inviteCount,
             const int& commodityId, const int& paramId, const int& amount);
    /// Reads each row of the "MastEventInviteReward" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventInviteRewardMast*)>& callback);
    /// The values as "%s,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventInviteReward" and the fields they fill, in reading order.
    static const MastTable<EventInviteRewardMast> TABLE;
};
