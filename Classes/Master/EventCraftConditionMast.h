#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// What one craft of a deliverable level needs of a craft item.
class EventCraftConditionMast
{
  public:
    std::string eventId;
    /// Deliverable level the condition belongs to.
    int deliverablesLv = 0;
    /// Craft item of the condition.
    int craftItemId = 0;
    /// Gimmick kind of the condition (a `GimmickId`).
    int gimmickId = 0;
    /// Amount of the craft item one craft needs at the level.
    int amount = 0;

    EventCraftConditionMast() = default;
    virtual ~EventCraftConditionMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& deliverablesLv, const int& craftItemId,
             const int& gimmickId, const int& amount);
    /// Reads each row of the "MastEventCraftCondition" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventCraftConditionMast*)>& callback);
    /// The values as "%s,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventCraftCondition" and the fields they fill, in reading order.
    static const MastTable<EventCraftConditionMast> TABLE;
};
