#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/AchievementRewardData.h"
#include "Data/GroupedMastMap.h"
#include "Data/InvitePlayerData.h"
#include "Data/InvitedMeData.h"
#include "Data/UniqueMastMap.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class EventInviteMast;
class EventInviteRewardMast;

/// The friend-invite campaign: its master tables, the players I invited with each step's reward, the rewards
/// by number of invites, and who invited me.
class FriendInviteInfo
{
  public:
    using EventInviteRewardList = GroupedMastMap<std::string, EventInviteRewardMast>::List;

    /// The holder the game manager owns.
    static FriendInviteInfo* getInstance();
    FriendInviteInfo();
    virtual ~FriendInviteInfo();
    [[nodiscard]] virtual const std::string& getEventId() const { return _eventId; }
    virtual void setEventId(const std::string& value) { _eventId = value; }
    [[nodiscard]] virtual int getInviteCount() const { return _inviteCount; }
    virtual void setInviteCount(int value) { _inviteCount = value; }

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastEventInvite"; the first row of a key stays.
    void AddEventInviteMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventInviteReward" to their key's list, in arrival order.
    void AddEventInviteRewardMastFromJson(const rapidjson::Value& masterData);
    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const EventInviteMast* GetEventInviteMast(const std::string& eventId) const;
    [[nodiscard]] const EventInviteRewardList* GetEventInviteRewardMast(const std::string& eventId) const;
    /// The campaign's reward rows of a reward type, in table order (empty for a campaign without rows).
    [[nodiscard]] std::vector<const EventInviteRewardMast*> getInviteRewardMast(const std::string& eventId,
                                                                                int rewardType) const;
    /// The campaign with the last event id among those started (strictly before now), or null: a campaign
    /// runs until a later-keyed one starts.
    [[nodiscard]] const EventInviteMast* getActiveEventInvite() const;

    /// Deletes the invited players and the achievement rewards.
    void clearInviteData();
    void clearInvitedMeData();
    /// Sets the record of that invite step, or appends one keeping the list in step order.
    void addInvitePlayerData(const std::string& playerId, const std::string& playerName, int pictureId,
                             int pictureIdFlg, int facebookFlg, const std::string& facebookPictureUrl,
                             int titleId, int friendStatus, int commodityId, int paramId, int amount,
                             int inviteCount);
    [[nodiscard]] const InvitePlayerData* getInvitePlayerData(int inviteCount) const;
    [[nodiscard]] const std::vector<std::unique_ptr<InvitePlayerData>>& getInvitePlayerDataList() const
    {
        return _invitePlayers;
    }
    /// Updates the reward of that number of invites, or appends one.
    void addAchievementRewardData(int inviteCount, int commodityId, int paramId, int amount);
    [[nodiscard]] const AchievementRewardData* getAchievementRewardData(int inviteCount) const;
    [[nodiscard]] const std::vector<std::unique_ptr<AchievementRewardData>>&
    getAchievementRewardDataList() const
    {
        return _achievementRewards;
    }
    /// Finds or creates the inviter's record and sets it.
    void addInvitedMeData(const std::string& eventId, const std::string& playerId,
                          const std::string& playerName, int pictureId, int pictureIdFlg, int facebookFlg,
                          const std::string& facebookPictureUrl, int titleId, int friendStatus,
                          int commodityId, int paramId, int amount);
    /// The inviter's record, or null; for an empty id the record of the smallest inviter id.
    [[nodiscard]] const InvitedMeData* getInvitedMeData(const std::string& playerId) const;

  private:
    UniqueMastMap<std::string, EventInviteMast> _eventInviteRows;
    GroupedMastMap<std::string, EventInviteRewardMast> _eventInviteRewardRows;
    std::string _eventId;
    int _inviteCount = 0;
    std::vector<std::unique_ptr<InvitePlayerData>> _invitePlayers;
    std::vector<std::unique_ptr<AchievementRewardData>> _achievementRewards;
    std::map<std::string, std::unique_ptr<InvitedMeData>> _invitedMe;
};
