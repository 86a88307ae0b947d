#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A board map of the board-game event and when it opens.
class EventSugorokuBoardMapMast
{
  public:
    /// Event (text); the holder keeps a list of board maps per event.
    std::string eventId;
    int boardMapId = 0;
    /// Opening delay of the board map: days.
    int openDelayDay = 0;
    /// Opening delay of the board map: hours.
    int openDelayHour = 0;

    EventSugorokuBoardMapMast() = default;
    virtual ~EventSugorokuBoardMapMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& boardMapId, const int& openDelayDay,
             const int& openDelayHour);
    /// Reads each row of the "MastEventSugorokuBoardMap" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventSugorokuBoardMapMast*)>& callback);
    /// The values as "%s,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventSugorokuBoardMap" and the fields they fill, in reading order.
    static const MastTable<EventSugorokuBoardMapMast> TABLE;
};
