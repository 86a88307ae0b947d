#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A non-player character of an event.
class EventNpcMast
{
  public:
    std::string eventId;
    int npcId = 0;
    std::string npcName;
    /// Target event id (text).
    std::string targetEventId;
    /// Kind of that event.
    int eventType = 0;

    EventNpcMast() = default;
    virtual ~EventNpcMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& npcId, const std::string& npcName,
             const std::string& targetEventId, const int& eventType);
    /// Reads each row of the "MastEventNpc" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(EventNpcMast*)>& callback);
    /// The values as "%s,%d,%s,%s,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventNpc" and the fields they fill, in reading order.
    static const MastTable<EventNpcMast> TABLE;
};
