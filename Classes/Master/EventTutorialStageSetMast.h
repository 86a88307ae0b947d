#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// What stands on one cell of an event tutorial stage's fixed board.
class EventTutorialStageSetMast
{
  public:
    std::string eventId;
    /// Tutorial id within the event.
    int eventTutorialId = 0;
    int gimmickId = 0;
    int pomuIndex = 0;
    int bossId = 0;
    int value = 0;
    int leftIndex = 0;
    int rightIndex = 0;
    int type = 0;

    EventTutorialStageSetMast() = default;
    virtual ~EventTutorialStageSetMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& eventTutorialId, const int& gimmickId,
             const int& pomuIndex, const int& bossId, const int& value, const int& leftIndex,
             const int& rightIndex, const int& type);
    /// Reads each row of the "MastEventTutorialStageSet" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventTutorialStageSetMast*)>& callback);
    /// The values as "%s,%d,%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventTutorialStageSet" and the fields they fill, in reading order.
    static const MastTable<EventTutorialStageSetMast> TABLE;
};
