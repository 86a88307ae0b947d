#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One talk step of an event tutorial.
class EventTutorialTextMast
{
  public:
    std::string eventId;
    /// Tutorial id within the event.
    int eventTutorialId = 0;
    int seq = 0;
    std::string text;
    int animeType = 0;
    int pomugamiType = 0;
    int type = 0;
    float focusScaleX = 0.0f;
    float focusScaleY = 0.0f;
    int pomugamiPositionX = 0;
    int pomugamiPositionY = 0;

    EventTutorialTextMast() = default;
    virtual ~EventTutorialTextMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& eventTutorialId, const int& seq, const std::string& text,
             const int& animeType, const int& pomugamiType, const int& type, const float& focusScaleX,
             const float& focusScaleY, const int& pomugamiPositionX, const int& pomugamiPositionY);
    /// Reads each row of the "MastEventTutorialText" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventTutorialTextMast*)>& callback);
    /// The values as "%s,%d,%d,%s,%d,%d,%d,%f,%f,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventTutorialText" and the fields they fill, in reading order.
    static const MastTable<EventTutorialTextMast> TABLE;
};
