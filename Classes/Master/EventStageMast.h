#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A stage of an event map, with its opening delay.
class EventStageMast
{
  public:
    /// Event stage id; the table's key.
    int eventStageId = 0;
    int stageNumber = 0;
    /// Event map of the stage.
    int mapId = 0;
    int boardId = 0;
    int pomuGroupId = 0;
    int pomuTypeCount = 0;
    int moveCount = 0;
    int turnMode = 0;
    int difficulty = 0;
    int starScore1 = 0;
    int starScore2 = 0;
    int starScore3 = 0;
    int starScore4 = 0;
    int itemScoreup = 0;
    int itemRainbow = 0;
    int itemDrumset = 0;
    int itemMovesup = 0;
    int itemHandbell = 0;
    int itemSnowtamb = 0;
    int itemXylophone = 0;
    /// Opening delay of the stage: days.
    int openDelayDay = 0;
    /// Opening delay of the stage: hours.
    int openDelayHour = 0;

    EventStageMast() = default;
    virtual ~EventStageMast();

    /// Assigns every field, in field order.
    void set(const int& eventStageId, const int& stageNumber, const int& mapId, const int& boardId,
             const int& pomuGroupId, const int& pomuTypeCount, const int& moveCount, const int& turnMode,
             const int& difficulty, const int& starScore1, const int& starScore2, const int& starScore3,
             const int& starScore4, const int& itemScoreup, const int& itemRainbow, const int& itemDrumset,
             const int& itemMovesup, const int& itemHandbell, const int& itemSnowtamb,
             const int& itemXylophone, const int& openDelayDay, const int& openDelayHour);
    /// Reads each row of the "MastEventStage" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(EventStageMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventStage" and the fields they fill, in reading order.
    static const MastTable<EventStageMast> TABLE;
};
