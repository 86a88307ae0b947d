#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/CraftData.h"
#include "Data/CraftDeliverablesData.h"
#include "Data/CraftItemData.h"
#include "Data/CraftRewardData.h"
#include "Data/CraftTeamPlayerData.h"
#include "Data/GroupedMastMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class EventCraftConditionMast;
class EventCraftDeliverablesMast;
class EventCraftExchangeMast;
class EventCraftRankingRewardMast;

/// The craft event: its master tables by event, and my craft team, materials, rankings, rewards, messages and
/// deliverables as the server sends them; answers the craft map's questions.
class CraftInfo
{
  public:
    using EventCraftConditionList = GroupedMastMap<std::string, EventCraftConditionMast>::List;
    using EventCraftDeliverablesList = GroupedMastMap<std::string, EventCraftDeliverablesMast>::List;
    using EventCraftExchangeList = GroupedMastMap<std::string, EventCraftExchangeMast>::List;
    using EventCraftRankingRewardList = GroupedMastMap<std::string, EventCraftRankingRewardMast>::List;

    /// Play status: no craft event, no team yet, in a team, aggregating after the end.
    static constexpr int PLAY_STATUS_NONE = 0;
    static constexpr int PLAY_STATUS_NO_TEAM = 1;
    static constexpr int PLAY_STATUS_TEAM = 2;
    static constexpr int PLAY_STATUS_AGGREGATE = 3;
    /// The top deliverables level.
    static constexpr int MAX_CRAFT_LEVEL = 5;

    /// The holder the game manager owns.
    static CraftInfo* getInstance();
    CraftInfo();
    virtual ~CraftInfo();
    /// The chosen material slot of the craft map, 0 to 2.
    [[nodiscard]] virtual int getGimmickSlotPos() const { return _gimmickSlotPos; }
    virtual void setGimmickSlotPos(int value) { _gimmickSlotPos = value; }
    [[nodiscard]] virtual int getDispStatus() const { return _dispStatus; }
    virtual void setDispStatus(int value) { _dispStatus = value; }
    /// My team, 0 when none.
    [[nodiscard]] virtual int getTeamId() const { return _teamId; }
    virtual void setTeamId(int value) { _teamId = value; }
    [[nodiscard]] virtual int getPreDeliverablesLevel() const { return _preDeliverablesLevel; }
    virtual void setPreDeliverablesLevel(int value) { _preDeliverablesLevel = value; }
    /// The team's deliverables level, 1 to 5.
    [[nodiscard]] virtual int getDeliverablesLevel() const { return _deliverablesLevel; }
    virtual void setDeliverablesLevel(int value) { _deliverablesLevel = value; }
    [[nodiscard]] virtual int getTeamCraftCount() const { return _teamCraftCount; }
    virtual void setTeamCraftCount(int value) { _teamCraftCount = value; }
    [[nodiscard]] virtual int getHelpPlayerCount() const { return _helpPlayerCount; }
    virtual void setHelpPlayerCount(int value) { _helpPlayerCount = value; }
    [[nodiscard]] virtual int getHelpBoostValue() const { return _helpBoostValue; }
    virtual void setHelpBoostValue(int value) { _helpBoostValue = value; }
    /// The target craft item number and count of the last craft stage result.
    [[nodiscard]] int getTargetCraftItemId() const { return _targetCraftItemId; }
    [[nodiscard]] int getTargetCraftItemCount() const { return _targetCraftItemCount; }
    void setTargetCraftItem(int itemId, int count)
    {
        _targetCraftItemId = itemId;
        _targetCraftItemCount = count;
    }

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastEventCraftCondition" to their key's list, in arrival order.
    void AddEventCraftConditionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventCraftDeliverables" to their key's list, in arrival order.
    void AddEventCraftDeliverablesMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventCraftExchange" to their key's list, in arrival order.
    void AddEventCraftExchangeMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventCraftRankingReward" to their key's list, in arrival order.
    void AddEventCraftRankingRewardMastFromJson(const rapidjson::Value& masterData);
    /// Row lists by event, or null (owned by the holder until it clears).
    [[nodiscard]] const EventCraftConditionList* GetEventCraftConditionMast(const std::string& eventId) const;
    [[nodiscard]] const EventCraftDeliverablesList*
    GetEventCraftDeliverablesMast(const std::string& eventId) const;
    [[nodiscard]] const EventCraftExchangeList* GetEventCraftExchangeMast(const std::string& eventId) const;
    [[nodiscard]] const EventCraftRankingRewardList*
    GetEventCraftRankingRewardMast(const std::string& eventId) const;
    /// The event's first condition row of a level and material, or null.
    [[nodiscard]] const EventCraftConditionMast*
    getEventCraftConditionMast(const std::string& eventId, int deliverablesLv, int craftItemId) const;

    // --- Reply readers: each replaces its list; false, with nothing changed, when the array is malformed ---

    bool addCraftTeamPlayerRankingFromJson(const rapidjson::Value& json);
    bool addCraftTeamPlayerFromJson(const rapidjson::Value& json);
    bool addCraftItemFromJson(const rapidjson::Value& json);
    /// Whether addCraftItemFromJson would take the reply (item amounts are counts); changes nothing.
    [[nodiscard]] bool canAddCraftItemFromJson(const rapidjson::Value& json) const;
    bool addCraftMessagePlayerListFromJson(const rapidjson::Value& json);
    bool addCraftPhotoMessagePlayerListFromJson(const rapidjson::Value& json);
    bool addGetRewardListFromJson(const rapidjson::Value& json);
    bool addCraftDeliverablesListFromJson(const rapidjson::Value& json);
    /// Reader of the craft info reply: the five team numbers it carries, then every list above.
    bool setCraftInfoFromJson(const rapidjson::Value& reply);
    /// Reader of the craft help reply: the help count and boost it carries, and the team members.
    bool setCraftHelpInfoFromJson(const rapidjson::Value& reply);

    /// Creates the member when absent and sets every field; the bridge flag, rank and friendship dates are 0.
    void addCraftTeamPlayer(const std::string& playerId, const std::string& userName, int facebookFlg,
                            const std::string& facebookPictureUrl, int pictureId, int pictureIdFlg,
                            int friendStatus, int64_t nextHelpRecoveryTime, int64_t lastHelpReceiveTime,
                            int titleId, int totalLoginDays, int stageId, int stageFlagCount,
                            int stageGreatFlagCount, int stageRainbowFlagCount, int myBackgroundPomuId,
                            const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
                            int totalChallengeStarCount, int deleteAccountFlag);
    [[nodiscard]] const CraftTeamPlayerData* getCraftTeamPlayer(const std::string& playerId) const;
    [[nodiscard]] CraftTeamPlayerData* getCraftTeamPlayer(const std::string& playerId)
    {
        return const_cast<CraftTeamPlayerData*>(std::as_const(*this).getCraftTeamPlayer(playerId));
    }
    [[nodiscard]] const std::unordered_map<std::string, std::unique_ptr<CraftTeamPlayerData>>&
    getCraftTeamPlayerMap() const
    {
        return _teamPlayers;
    }
    void clearCraftTeamPlayerMapData();
    /// The ranking of a craft item, created and appended when absent (owned by the holder).
    CraftData* addCraftRankingData(int craftItemId);
    [[nodiscard]] const CraftData* getCraftRankingData(int craftItemId) const;
    /// Every craft item's ranking, in arrival order.
    [[nodiscard]] const std::vector<std::unique_ptr<CraftData>>& getCraftRankingDataList() const { return _rankings; }
    void addCraftMessageList(const std::string& playerId);
    void addPhotoMessageList(const std::string& playerId);
    void clearCraftMessageList();
    void clearPhotoMessageList();
    [[nodiscard]] const std::vector<std::string>& getCraftMessageList() const { return _messagePlayers; }
    [[nodiscard]] const std::vector<std::string>& getPhotoMessageList() const { return _photoMessagePlayers; }
    void clearPlayerCraftItemListData();
    void clearCraftRankingDataListData();
    void clearCraftGetRewardListData();
    void clearCraftDeliverablesList();

    // --- Queries ---

    /// The received rewards of a type, in arrival order.
    [[nodiscard]] std::vector<const CraftRewardData*> getCraftGetRewardList(int rewardType) const;
    [[nodiscard]] int getPlayerCraftItemAmount(int craftItemId) const;
    /// The amount or id of the material at a position, 0 outside the list.
    [[nodiscard]] int getPlayerCraftItemAmountByIndex(int index) const;
    [[nodiscard]] int getPlayerCraftItemIdByIndex(int index) const;
    /// Adds to a material I hold and sends "event_UpdatePlayerCraftItem"; returns the new amount, or 0 (and
    /// nothing changes) for a material I do not hold.
    int addPlayerCraftItemAmount(int craftItemId, int delta);
    /// The material of a slot: slot + 1 for slots 0 to 2, else 1.
    [[nodiscard]] static int getItemIdFromSlotPos(int slot);
    [[nodiscard]] int getItemIdFromSlotPos() const { return getItemIdFromSlotPos(_gimmickSlotPos); }
    /// The gimmick a slot's material puts on the board at the team's level in the running craft event; -1
    /// without a condition row.
    [[nodiscard]] int getGimmickIdFromSlotPos(int slot) const;
    [[nodiscard]] int getGimmickIdFromSlotPos() const { return getGimmickIdFromSlotPos(_gimmickSlotPos); }
    /// What one craft needs of a material at a level, 0 without a row.
    [[nodiscard]] int getNeedMaterialItemAmountForOneCraft(const std::string& eventId, int deliverablesLv,
                                                           int craftItemId) const;
    /// How many crafts my materials allow at a level, at most 99.
    [[nodiscard]] int getPossibleCraftCnt(const std::string& eventId, int deliverablesLv) const;
    /// The crafts my team made at a level, 0 when not listed.
    [[nodiscard]] int getCraftDeliverablesDataCraftCount(int level) const;
    /// The crafts a level needs: my team's list when it says, else the master's.
    [[nodiscard]] int getNeedCraftCntForLevelUp(const std::string& eventId, int level) const;
    /// The name of a level's deliverable, empty without a row.
    [[nodiscard]] std::string getCraftName(const std::string& eventId, int level) const;
    /// The ranking-reward rows of a material and rank display order, in master order.
    [[nodiscard]] std::vector<const EventCraftRankingRewardMast*>
    getCraftRankingRewardList(const std::string& eventId, int craftItemId, int rankDispOrder) const;
    [[nodiscard]] int getCraftPlayStatus() const;
    /// The running craft event's end in Unix ms, 0 without one.
    [[nodiscard]] int64_t getEndDate() const;
    /// Minutes of the aggregation after the end (30 unless the event says).
    [[nodiscard]] int getCraftAggregateTime() const;
    [[nodiscard]] bool isAggregateTime() const;
    /// The help boost step, 0 to 5.
    [[nodiscard]] int getHelpBoostNo() const;
    [[nodiscard]] bool isMaxCraftLevel() const { return _deliverablesLevel == MAX_CRAFT_LEVEL; }
    [[nodiscard]] bool isLevelUp() const;

  private:
    GroupedMastMap<std::string, EventCraftConditionMast> _eventCraftConditionRows;
    GroupedMastMap<std::string, EventCraftDeliverablesMast> _eventCraftDeliverablesRows;
    GroupedMastMap<std::string, EventCraftExchangeMast> _eventCraftExchangeRows;
    GroupedMastMap<std::string, EventCraftRankingRewardMast> _eventCraftRankingRewardRows;
    int _gimmickSlotPos = 0;
    int _dispStatus = 0;
    int _teamId = 0;
    int _preDeliverablesLevel = 0;
    int _deliverablesLevel = 0;
    int _teamCraftCount = 0;
    int _helpPlayerCount = 0;
    int _helpBoostValue = 0;
    int _targetCraftItemId = 0;
    int _targetCraftItemCount = 0;
    std::unordered_map<std::string, std::unique_ptr<CraftTeamPlayerData>> _teamPlayers;
    std::vector<std::unique_ptr<CraftItemData>> _items;
    std::vector<std::unique_ptr<CraftData>> _rankings;
    std::vector<std::unique_ptr<CraftRewardData>> _rewards;
    std::vector<std::string> _messagePlayers;
    std::vector<std::string> _photoMessagePlayers;
    std::vector<std::unique_ptr<CraftDeliverablesData>> _deliverables;
};
