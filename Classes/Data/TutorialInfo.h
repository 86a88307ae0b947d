#pragma once
// Tutorial master rows and the log of tutorials the player has completed.

#include "Core/RapidJsonConfig.h"

#include <map>
#include <memory>
#include <vector>

class TutorialMast;

class TutorialInfo {
public:
    /// The holder the game manager owns.
    static TutorialInfo* getInstance();
    TutorialInfo();
    virtual ~TutorialInfo();

    /// Deletes every master row (the completed log stays).
    void clearAllMaster();
    /// Adds the rows of "MastTutorial" of a "masterData" object; the first row of an id stays.
    void AddTutorialMastFromJson(const rapidjson::Value& masterData);

    /// Logs a completed tutorial with the server (record type 2) and at once in the local log.
    void reqSetTutorialLog(int tutorialId);
    /// Appends a completed tutorial id (from the server's log).
    void addPlayerTutorialLog(int tutorialId);
    [[nodiscard]] bool isCompletedTutorial(int tutorialId) const;

    /// The row of an id, or null (owned by the holder until it clears).
    [[nodiscard]] const TutorialMast* GetTutorialMast(int tutorialId) const;
    /// The head of the id's chain (first row with a non-zero trigger), or null.
    [[nodiscard]] const TutorialMast* getStartTutorial(int tutorialId) const;
    /// The row of the id's nextId, or null.
    [[nodiscard]] const TutorialMast* getNextTutorial(int tutorialId) const;

private:
    std::map<int, std::unique_ptr<TutorialMast>> _tutorials;
    std::vector<int> _completedLog;
};
