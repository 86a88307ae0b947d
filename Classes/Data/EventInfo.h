#pragma once
// Timed events: the event calendar table and the player's event records.

#include "Core/RapidJsonConfig.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class EventData;
class EventMast;

class EventInfo {
public:
    /// The holder the game manager owns.
    static EventInfo* getInstance();
    EventInfo();
    virtual ~EventInfo();

    void clearAllMaster();
    /// Adds the rows of "MastEvent"; the first row of an event id stays.
    void AddEventMastFromJson(const rapidjson::Value& masterData);
    /// The event row of an id, or null (owned by the holder until it clears).
    [[nodiscard]] const EventMast* GetEventMast(std::string eventId) const;

    /// Adds a record, or overwrites the event's record of the same sub id.
    void addEventData(const std::string& eventId, int eventSubId, int type, int64_t startDate, int64_t endDate);
    /// The first record of the event with that kind, or null.
    [[nodiscard]] const EventData* getEventData(const std::string& eventId, int type) const;
    /// The first record of a kind running now (start <= now <= end, end + one day with extraDay), or null.
    [[nodiscard]] const EventData* getActiveEventData(int type, bool extraDay) const;
    void clearEventDataList();

private:
    std::map<std::string, std::unique_ptr<EventMast>> _events;
    std::map<std::string, std::vector<std::unique_ptr<EventData>>> _eventData;
};
