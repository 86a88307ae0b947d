#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// An event of the calendar: id, name, period, button and order.
class EventMast
{
  public:
    /// Event id (text); the table's key.
    std::string eventId;
    std::string eventName;
    /// Start of the event.
    long long startDate = 0;
    /// End of the event.
    long long endDate = 0;
    /// Second id of the event (text); when the key is missing it takes the row's "eventId".
    std::string extraId;
    int eventButtonFlag = 0;
    int dispOrder = 0;

    EventMast() = default;
    virtual ~EventMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const std::string& eventName, const long long& startDate,
             const long long& endDate, const std::string& extraId, const int& eventButtonFlag,
             const int& dispOrder);
    /// Reads each row of the "MastEvent" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on. A row without a text "extraId" takes its "eventId" as extra id.
    static void makeCustom(const rapidjson::Value& source, const std::function<void(EventMast*)>& callback);
    /// The values as "%s,%s,%lld,%lld,%s,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEvent" and the fields they fill, in reading order.
    static const MastTable<EventMast> TABLE;
};
