#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// Which sub-event opens a group of all-area missions.
class EventAllAreaMissionGroupOpenMast
{
  public:
    std::string eventId;
    /// Sub-event with which the group opens.
    int eventSubId = 0;
    int eventAllAreaMissionGroup = 0;

    EventAllAreaMissionGroupOpenMast() = default;
    virtual ~EventAllAreaMissionGroupOpenMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& eventSubId, const int& eventAllAreaMissionGroup);
    /// Reads each row of the "MastEventAllAreaMissionGroupOpen" array of `source` into a new row and hands it
    /// to `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventAllAreaMissionGroupOpenMast*)>& callback);
    /// The values as "%s,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventAllAreaMissionGroupOpen" and the fields they fill, in reading order.
    static const MastTable<EventAllAreaMissionGroupOpenMast> TABLE;
};
