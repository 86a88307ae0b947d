#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"

#include <string>

class EventTutorialMast;
class EventTutorialStageSetMast;
class EventTutorialTextMast;

/// Event tutorials: their master tables by event.
class EventTutorialInfo
{
  public:
    using EventTutorialList = GroupedMastMap<std::string, EventTutorialMast>::List;
    using EventTutorialTextList = GroupedMastMap<std::string, EventTutorialTextMast>::List;
    using EventTutorialStageSetList = GroupedMastMap<std::string, EventTutorialStageSetMast>::List;

    /// The holder the game manager owns.
    static EventTutorialInfo* getInstance();
    EventTutorialInfo();
    virtual ~EventTutorialInfo();

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastEventTutorial" to their key's list, in arrival order.
    void AddEventTutorialMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventTutorialText" to their key's list, in arrival order.
    void AddEventTutorialTextMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventTutorialStageSet" to their key's list, in arrival order.
    void AddEventTutorialStageSetMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const EventTutorialList* GetEventTutorialMast(const std::string& eventId) const;
    [[nodiscard]] const EventTutorialTextList* GetEventTutorialTextMast(const std::string& eventId) const;
    [[nodiscard]] const EventTutorialStageSetList*
    GetEventTutorialStageSetMast(const std::string& eventId) const;

  private:
    GroupedMastMap<std::string, EventTutorialMast> _eventTutorialRows;
    GroupedMastMap<std::string, EventTutorialTextMast> _eventTutorialTextRows;
    GroupedMastMap<std::string, EventTutorialStageSetMast> _eventTutorialStageSetRows;
};
