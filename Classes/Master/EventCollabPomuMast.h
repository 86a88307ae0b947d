#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A character of a collaboration event.
class EventCollabPomuMast
{
  public:
    std::string eventId;
    /// Character of the collaboration.
    int pomuId = 0;

    EventCollabPomuMast() = default;
    virtual ~EventCollabPomuMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& pomuId);
    /// Reads each row of the "MastEventCollabPomu" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventCollabPomuMast*)>& callback);
    /// The values as "%s,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventCollabPomu" and the fields they fill, in reading order.
    static const MastTable<EventCollabPomuMast> TABLE;
};
