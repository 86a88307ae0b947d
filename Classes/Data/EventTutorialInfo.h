#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

#include <map>
#include <string>
#include <vector>

class EventTutorialMast;
class EventTutorialStageSetMast;
class EventTutorialTextMast;
class TutorialMast;
class TutorialStageSetMast;
class TutorialTextMast;

/// Event tutorials: their master tables by event; the tutorials of the running event an event map opens with,
/// taken into working tables of the normal tutorial rows so the tutorial player treats them alike; and the
/// tutorials I completed, per event.
class EventTutorialInfo
{
  public:
    using EventTutorialList = GroupedMastMap<std::string, EventTutorialMast>::List;
    using EventTutorialTextList = GroupedMastMap<std::string, EventTutorialTextMast>::List;
    using EventTutorialStageSetList = GroupedMastMap<std::string, EventTutorialStageSetMast>::List;
    using TextList = GroupedMastMap<int, TutorialTextMast>::List;
    using StageSetList = GroupedMastMap<int, TutorialStageSetMast>::List;

    /// The holder the game manager owns.
    static EventTutorialInfo* getInstance();
    EventTutorialInfo();
    virtual ~EventTutorialInfo();

    /// Deletes every master row and the working tables; the logs stay.
    void clearAllMaster();
    /// Adds the rows of "MastEventTutorial" to their key's list, in arrival order.
    void AddEventTutorialMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventTutorialText" to their key's list, in arrival order.
    void AddEventTutorialTextMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventTutorialStageSet" to their key's list, in arrival order.
    void AddEventTutorialStageSetMastFromJson(const rapidjson::Value& masterData);

    /// The event's master rows, or null (owned by the holder until it clears).
    [[nodiscard]] const EventTutorialList* GetEventTutorialMast(const std::string& eventId) const;
    [[nodiscard]] const EventTutorialTextList* GetEventTutorialTextMast(const std::string& eventId) const;
    [[nodiscard]] const EventTutorialStageSetList*
    GetEventTutorialStageSetMast(const std::string& eventId) const;

    /// Rebuilds the working tables from the tutorials of the event while one of its areas runs.
    void applyValidEventId(const std::string& eventId);
    /// Working rows by tutorial id, or null (owned by the holder until the next rebuild).
    [[nodiscard]] const TutorialMast* GetTutorialMast(int tutorialId) const;
    [[nodiscard]] const TextList* GetTutorialTextMast(int tutorialId) const;
    [[nodiscard]] const StageSetList* GetTutorialStageSetMast(int tutorialId) const;
    /// The first working tutorial (ascending id) with the trigger and stage; none on the festival map.
    [[nodiscard]] const TutorialMast* getTutorialMast(int trigger, int stage) const;
    /// The head of the chain that holds the tutorial, or null.
    [[nodiscard]] const TutorialMast* getStartTutorial(int tutorialId) const;
    /// The tutorial its nextId names, or null.
    [[nodiscard]] const TutorialMast* getNextTutorial(int tutorialId) const;
    /// From the tutorial along its chain, the first stage-preset tutorial (type 1), or null.
    [[nodiscard]] const TutorialMast* getStagePresetTutorial(int tutorialId) const;
    /// The first text row of the tutorial's page, or null.
    [[nodiscard]] const TutorialTextMast* getTutorialTextMast(int tutorialId, int seq) const;

    /// Whether the event's log holds the tutorial; without an event id, the play state's event.
    [[nodiscard]] bool isCompletedTutorial(int tutorialId, const std::string& eventId) const;
    [[nodiscard]] bool isCompletedTutorial(int tutorialId) const;
    [[nodiscard]] bool containTutorialLog(int tutorialId, const std::string& eventId) const;
    [[nodiscard]] bool containTutorialLog(int tutorialId) const;
    /// Appends the tutorial to the event's log.
    void addPlayerTutorialLog(const std::string& eventId, int tutorialId);
    /// Reader of "eventTutorialLogList" (entries "eventId" and the id list "eventTutorialIdList"): each id is
    /// appended to its entry's event log. False, with nothing changed, when the list is malformed.
    bool addPlayerTutorialLogFromJson(const rapidjson::Value& reply);
    /// The event's log in recording order, or null.
    [[nodiscard]] const std::vector<int>* getPlayerTutorialLog(const std::string& eventId) const;
    /// Sends the completion of the tutorial for the play state's event without waiting, and logs it at once.
    void reqSetTutorialLog(int tutorialId);

  private:
    GroupedMastMap<std::string, EventTutorialMast> _eventTutorialRows;
    GroupedMastMap<std::string, EventTutorialTextMast> _eventTutorialTextRows;
    GroupedMastMap<std::string, EventTutorialStageSetMast> _eventTutorialStageSetRows;
    UniqueMastMap<int, TutorialMast> _tutorials;
    GroupedMastMap<int, TutorialTextMast> _texts;
    GroupedMastMap<int, TutorialStageSetMast> _stageSets;
    std::map<std::string, std::vector<int>> _logs;
};
