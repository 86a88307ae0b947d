#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A character shown in a bonus-boost slot of a festival.
class EventFesBoostPomuMast
{
  public:
    std::string eventId;
    /// Bonus-boost slot the character is shown in.
    int boostId = 0;
    /// Character of the boost.
    int pomuId = 0;

    EventFesBoostPomuMast() = default;
    virtual ~EventFesBoostPomuMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& boostId, const int& pomuId);
    /// Reads each row of the "MastEventFesBoostPomu" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventFesBoostPomuMast*)>& callback);
    /// The values as "%s,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventFesBoostPomu" and the fields they fill, in reading order.
    static const MastTable<EventFesBoostPomuMast> TABLE;
};
