#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// Which event area a sub-event opens.
class EventAreaOpenMast
{
  public:
    std::string eventId;
    /// Sub-event that opens the area.
    int eventSubId = 0;
    std::string index;
    /// Event map of the area.
    int mapId = 0;

    EventAreaOpenMast() = default;
    virtual ~EventAreaOpenMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& eventSubId, const std::string& index, const int& mapId);
    /// Reads each row of the "MastEventAreaOpen" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(EventAreaOpenMast*)>& callback);
    /// The values as "%s,%d,%s,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventAreaOpen" and the fields they fill, in reading order.
    static const MastTable<EventAreaOpenMast> TABLE;
};
