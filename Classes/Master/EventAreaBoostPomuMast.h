#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A character that boosts an event, with its boost rate.
class EventAreaBoostPomuMast
{
  public:
    std::string eventId;
    int pomuId = 0;
    int boostRate = 0;
    int dispOrder = 0;
    int nextBoostFlg = 0;
    int boostAgainFlg = 0;

    EventAreaBoostPomuMast() = default;
    virtual ~EventAreaBoostPomuMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& pomuId, const int& boostRate, const int& dispOrder,
             const int& nextBoostFlg, const int& boostAgainFlg);
    /// Reads each row of the "MastEventAreaBoostPomu" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventAreaBoostPomuMast*)>& callback);
    /// The values as "%s,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventAreaBoostPomu" and the fields they fill, in reading order.
    static const MastTable<EventAreaBoostPomuMast> TABLE;
};
