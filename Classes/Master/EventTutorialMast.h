#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A tutorial of one event.
class EventTutorialMast
{
  public:
    /// Event the tutorial belongs to (text).
    std::string eventId;
    /// Tutorial id within the event.
    int eventTutorialId = 0;
    int type = 0;
    int trigger = 0;
    int stage = 0;
    int nextId = 0;

    EventTutorialMast() = default;
    virtual ~EventTutorialMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& eventTutorialId, const int& type, const int& trigger,
             const int& stage, const int& nextId);
    /// Reads each row of the "MastEventTutorial" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(EventTutorialMast*)>& callback);
    /// The values as "%s,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventTutorial" and the fields they fill, in reading order.
    static const MastTable<EventTutorialMast> TABLE;
};
