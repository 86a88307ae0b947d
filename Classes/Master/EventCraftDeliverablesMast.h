#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A deliverable level of a craft event, with its name and craft count.
class EventCraftDeliverablesMast
{
  public:
    std::string eventId;
    int deliverablesLv = 0;
    /// Display name of the deliverable.
    std::string deliverablesName;
    /// Craft count of the level.
    int craftCount = 0;

    EventCraftDeliverablesMast() = default;
    virtual ~EventCraftDeliverablesMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& deliverablesLv, const std::string& deliverablesName,
             const int& craftCount);
    /// Reads each row of the "MastEventCraftDeliverables" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventCraftDeliverablesMast*)>& callback);
    /// The values as "%s,%d,%s,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventCraftDeliverables" and the fields they fill, in reading order.
    static const MastTable<EventCraftDeliverablesMast> TABLE;
};
