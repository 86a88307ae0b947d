#pragma once
// Timed events: the event calendar table and the player's event records.

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class EventData;
class EventAllAreaMissionMast;
class EventAllAreaMissionGroupOpenMast;
class EventAreaBoostPomuMast;
class EventAreaMissionMast;
class EventAreaOpenMast;
class EventCollabPomuMast;
class EventDrumPartyRankingRewardMast;
class EventFesBoostPomuMast;
class EventFesDetailMast;
class EventFesRankingRewardMast;
class EventItemUseRankingRewardMast;
class EventNpcMast;
class EventRewardMast;
class EventMast;

class EventInfo
{
  public:
    using EventAreaOpenList = GroupedMastMap<std::string, EventAreaOpenMast>::List;
    using EventRewardList = GroupedMastMap<std::string, EventRewardMast>::List;
    using EventAllAreaMissionGroupOpenList =
        GroupedMastMap<std::string, EventAllAreaMissionGroupOpenMast>::List;
    using EventFesDetailList = GroupedMastMap<std::string, EventFesDetailMast>::List;
    using EventFesBoostPomuList = GroupedMastMap<std::string, EventFesBoostPomuMast>::List;
    using EventFesRankingRewardList = GroupedMastMap<std::string, EventFesRankingRewardMast>::List;
    using EventItemUseRankingRewardList = GroupedMastMap<std::string, EventItemUseRankingRewardMast>::List;
    using EventDrumPartyRankingRewardList =
        GroupedMastMap<std::string, EventDrumPartyRankingRewardMast>::List;
    using EventCollabPomuList = GroupedMastMap<std::string, EventCollabPomuMast>::List;
    using EventNpcList = GroupedMastMap<std::string, EventNpcMast>::List;
    using EventAreaBoostPomuList = GroupedMastMap<std::string, EventAreaBoostPomuMast>::List;

    /// The holder the game manager owns.
    static EventInfo* getInstance();
    EventInfo();
    virtual ~EventInfo();

    void clearAllMaster();
    /// Adds the rows of every event table of a "masterData" object.
    void addAllMaster(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEvent"; the first row of an event id stays.
    void AddEventMastFromJson(const rapidjson::Value& masterData);
    /// The event row of an id, or null (owned by the holder until it clears).
    [[nodiscard]] const EventMast* GetEventMast(std::string eventId) const;
    /// Adds the rows of "MastEventAreaMission"; the first row of a key stays.
    void AddEventAreaMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventAllAreaMission"; the first row of a key stays.
    void AddEventAllAreaMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventAreaOpen" to their key's list, in arrival order.
    void AddEventAreaOpenMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventReward" to their key's list, in arrival order.
    void AddEventRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventAllAreaMissionGroupOpen" to their key's list, in arrival order.
    void AddEventAllAreaMissionGroupOpenMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventFesDetail" to their key's list, in arrival order.
    void AddEventFesDetailMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventFesBoostPomu" to their key's list, in arrival order.
    void AddEventFesBoostPomuMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventFesRankingReward" to their key's list, in arrival order.
    void AddEventFesRankingRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventItemUseRankingReward" to their key's list, in arrival order.
    void AddEventItemUseRankingRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventDrumPartyRankingReward" to their key's list, in arrival order.
    void AddEventDrumPartyRankingRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventCollabPomu" to their key's list, in arrival order.
    void AddEventCollabPomuMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventNpc" to their key's list, in arrival order.
    void AddEventNpcMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventAreaBoostPomu" to their key's list, in arrival order.
    void AddEventAreaBoostPomuMastFromJson(const rapidjson::Value& masterData);

    [[nodiscard]] const EventAreaMissionMast* GetEventAreaMissionMast(int eventAreaMissionId) const;
    [[nodiscard]] const EventAllAreaMissionMast* GetEventAllAreaMissionMast(int eventAllAreaMissionId) const;
    [[nodiscard]] const EventAreaOpenList* GetEventAreaOpenMast(const std::string& eventId) const;
    [[nodiscard]] const EventRewardList* GetEventRewardMast(const std::string& eventId) const;
    [[nodiscard]] const EventAllAreaMissionGroupOpenList*
    GetEventAllAreaMissionGroupOpenMast(const std::string& eventId) const;
    [[nodiscard]] const EventFesDetailList* GetEventFesDetailMast(const std::string& eventId) const;
    [[nodiscard]] const EventFesBoostPomuList* GetEventFesBoostPomuMast(const std::string& eventId) const;
    [[nodiscard]] const EventFesRankingRewardList*
    GetEventFesRankingRewardMast(const std::string& eventId) const;
    [[nodiscard]] const EventItemUseRankingRewardList*
    GetEventItemUseRankingRewardMast(const std::string& eventId) const;
    [[nodiscard]] const EventDrumPartyRankingRewardList*
    GetEventDrumPartyRankingRewardMast(const std::string& eventId) const;
    [[nodiscard]] const EventCollabPomuList* GetEventCollabPomuMast(const std::string& eventId) const;
    [[nodiscard]] const EventNpcList* GetEventNpcMast(const std::string& eventId) const;
    [[nodiscard]] const EventAreaBoostPomuList* GetEventAreaBoostPomuMast(const std::string& eventId) const;

    /// Adds a record, or overwrites the event's record of the same sub id.
    void addEventData(const std::string& eventId, int eventSubId, int type, int64_t startDate,
                      int64_t endDate);
    /// The first record of the event with that kind, or null.
    [[nodiscard]] const EventData* getEventData(const std::string& eventId, int type) const;
    /// The first record of a kind running now (start <= now <= end, end + one day with extraDay), or null.
    [[nodiscard]] const EventData* getActiveEventData(int type, bool extraDay) const;
    void clearEventDataList();

  private:
    std::map<std::string, std::unique_ptr<EventMast>> _events;
    UniqueMastMap<int, EventAreaMissionMast> _eventAreaMissionRows;
    UniqueMastMap<int, EventAllAreaMissionMast> _eventAllAreaMissionRows;
    GroupedMastMap<std::string, EventAreaOpenMast> _eventAreaOpenRows;
    GroupedMastMap<std::string, EventRewardMast> _eventRewardRows;
    GroupedMastMap<std::string, EventAllAreaMissionGroupOpenMast> _eventAllAreaMissionGroupOpenRows;
    GroupedMastMap<std::string, EventFesDetailMast> _eventFesDetailRows;
    GroupedMastMap<std::string, EventFesBoostPomuMast> _eventFesBoostPomuRows;
    GroupedMastMap<std::string, EventFesRankingRewardMast> _eventFesRankingRewardRows;
    GroupedMastMap<std::string, EventItemUseRankingRewardMast> _eventItemUseRankingRewardRows;
    GroupedMastMap<std::string, EventDrumPartyRankingRewardMast> _eventDrumPartyRankingRewardRows;
    GroupedMastMap<std::string, EventCollabPomuMast> _eventCollabPomuRows;
    GroupedMastMap<std::string, EventNpcMast> _eventNpcRows;
    GroupedMastMap<std::string, EventAreaBoostPomuMast> _eventAreaBoostPomuRows;
    std::map<std::string, std::vector<std::unique_ptr<EventData>>> _eventData;
};
