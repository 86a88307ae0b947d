#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A stage played on a board map.
class EventSugorokuStageMast
{
  public:
    std::string eventId;
    int boardMapId = 0;
    /// Number of the stage on the board map.
    int number = 0;
    int stageId = 0;

    EventSugorokuStageMast() = default;
    virtual ~EventSugorokuStageMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& boardMapId, const int& number, const int& stageId);
    /// Reads each row of the "MastEventSugorokuStage" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventSugorokuStageMast*)>& callback);
    /// The values as "%s,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventSugorokuStage" and the fields they fill, in reading order.
    static const MastTable<EventSugorokuStageMast> TABLE;
};
