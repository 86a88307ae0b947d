#pragma once
// Tutorial master rows and the log of tutorials the player has completed.

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

#include <vector>

class TutorialMast;
class TutorialSendGardeningMaterialMast;
class TutorialStageSetMast;
class TutorialTextMast;

class TutorialInfo {
public:
    using TextList = GroupedMastMap<int, TutorialTextMast>::List;
    using StageSetList = GroupedMastMap<int, TutorialStageSetMast>::List;

    /// The holder the game manager owns.
    static TutorialInfo* getInstance();
    TutorialInfo();
    virtual ~TutorialInfo();

    /// Deletes every master row (the completed log stays).
    void clearAllMaster();
    /// Adds the rows of "MastTutorial" of a "masterData" object; the first row of an id stays.
    void AddTutorialMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastTutorialText" to their tutorial's list.
    void AddTutorialTextMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastTutorialStageSet" to their tutorial's list.
    void AddTutorialStageSetMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastTutorialSendGardeningMaterial"; the first row of a material stays.
    void AddTutorialSendGardeningMaterialMastFromJson(const rapidjson::Value& masterData);

    /// Logs a completed tutorial with the server (record type 2) and at once in the local log.
    void reqSetTutorialLog(int tutorialId);
    /// Appends a completed tutorial id (from the server's log).
    void addPlayerTutorialLog(int tutorialId);
    /// Reader of "tutorialLogList" (my completed tutorial ids): each id not yet in the log is appended. False,
    /// with nothing changed, when the list is no array of integers; true without it.
    bool addPlayerTutorialLogFromJson(const rapidjson::Value& reply);
    /// The completed log in recording order.
    [[nodiscard]] const std::vector<int>& getPlayerTutorialLog() const { return _completedLog; }
    [[nodiscard]] bool isCompletedTutorial(int tutorialId) const;

    /// Rows by key, or null (owned by the holder until it clears).
    [[nodiscard]] const TutorialMast* GetTutorialMast(int tutorialId) const;
    [[nodiscard]] const StageSetList* GetTutorialStageSetMast(int tutorialId) const;
    [[nodiscard]] const TutorialSendGardeningMaterialMast* GetTutorialSendGardeningMaterialMast(int materialId) const;
    [[nodiscard]] const TextList* GetTutorialTextMast(int tutorialId) const;
    /// The first row, in id order, of a trigger (1 before a stage, 2 stage start, 3 clear, 11 and 12 map
    /// unlock) and stage, or null.
    [[nodiscard]] const TutorialMast* getTutorialMast(int trigger, int stage) const;
    /// The head of the id's chain (first row with a non-zero trigger), or null.
    [[nodiscard]] const TutorialMast* getStartTutorial(int tutorialId) const;
    /// The row of the id's nextId, or null.
    [[nodiscard]] const TutorialMast* getNextTutorial(int tutorialId) const;
    /// The first stage preset row (type 1) along the chain from the id, or null.
    [[nodiscard]] const TutorialMast* getStagePresetTutorial(int tutorialId) const;
    /// The tutorial's text row of a page (its seq), or null.
    [[nodiscard]] const TutorialTextMast* getTutorialTextMast(int tutorialId, int page) const;

private:
    UniqueMastMap<int, TutorialMast> _tutorials;
    GroupedMastMap<int, TutorialTextMast> _texts;
    GroupedMastMap<int, TutorialStageSetMast> _stageSets;
    UniqueMastMap<int, TutorialSendGardeningMaterialMast> _sendMaterials;
    std::vector<int> _completedLog;
};
