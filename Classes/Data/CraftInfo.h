#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"

#include <string>

class EventCraftConditionMast;
class EventCraftDeliverablesMast;
class EventCraftExchangeMast;
class EventCraftRankingRewardMast;

/// The craft event: its master tables by event.
class CraftInfo
{
  public:
    using EventCraftConditionList = GroupedMastMap<std::string, EventCraftConditionMast>::List;
    using EventCraftDeliverablesList = GroupedMastMap<std::string, EventCraftDeliverablesMast>::List;
    using EventCraftExchangeList = GroupedMastMap<std::string, EventCraftExchangeMast>::List;
    using EventCraftRankingRewardList = GroupedMastMap<std::string, EventCraftRankingRewardMast>::List;

    /// The holder the game manager owns.
    static CraftInfo* getInstance();
    CraftInfo();
    virtual ~CraftInfo();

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

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const EventCraftConditionList* GetEventCraftConditionMast(const std::string& eventId) const;
    [[nodiscard]] const EventCraftDeliverablesList*
    GetEventCraftDeliverablesMast(const std::string& eventId) const;
    [[nodiscard]] const EventCraftExchangeList* GetEventCraftExchangeMast(const std::string& eventId) const;
    [[nodiscard]] const EventCraftRankingRewardList*
    GetEventCraftRankingRewardMast(const std::string& eventId) const;

  private:
    GroupedMastMap<std::string, EventCraftConditionMast> _eventCraftConditionRows;
    GroupedMastMap<std::string, EventCraftDeliverablesMast> _eventCraftDeliverablesRows;
    GroupedMastMap<std::string, EventCraftExchangeMast> _eventCraftExchangeRows;
    GroupedMastMap<std::string, EventCraftRankingRewardMast> _eventCraftRankingRewardRows;
};
