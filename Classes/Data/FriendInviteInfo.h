#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

#include <string>

class EventInviteMast;
class EventInviteRewardMast;

/// Friend-invite campaigns: their master tables by event.
class FriendInviteInfo
{
  public:
    using EventInviteRewardList = GroupedMastMap<std::string, EventInviteRewardMast>::List;

    /// The holder the game manager owns.
    static FriendInviteInfo* getInstance();
    FriendInviteInfo();
    virtual ~FriendInviteInfo();

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastEventInvite"; the first row of a key stays.
    void AddEventInviteMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventInviteReward" to their key's list, in arrival order.
    void AddEventInviteRewardMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const EventInviteMast* GetEventInviteMast(const std::string& eventId) const;
    [[nodiscard]] const EventInviteRewardList* GetEventInviteRewardMast(const std::string& eventId) const;

  private:
    UniqueMastMap<std::string, EventInviteMast> _eventInviteRows;
    GroupedMastMap<std::string, EventInviteRewardMast> _eventInviteRewardRows;
};
