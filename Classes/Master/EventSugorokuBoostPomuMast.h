#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A character that boosts the board-game event.
class EventSugorokuBoostPomuMast
{
  public:
    std::string eventId;
    int pomuId = 0;
    int boostRate = 0;

    EventSugorokuBoostPomuMast() = default;
    virtual ~EventSugorokuBoostPomuMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& pomuId, const int& boostRate);
    /// Reads each row of the "MastEventSugorokuBoostPomu" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventSugorokuBoostPomuMast*)>& callback);
    /// The values as "%s,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventSugorokuBoostPomu" and the fields they fill, in reading order.
    static const MastTable<EventSugorokuBoostPomuMast> TABLE;
};
