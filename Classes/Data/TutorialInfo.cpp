#include "Data/TutorialInfo.h"

#include "App/GameManager.h"
#include "Master/TutorialMast.h"

#include <algorithm>

TutorialInfo* TutorialInfo::getInstance()
{
    return GameManager::getInstance()->getTutorialInfo();
}

TutorialInfo::TutorialInfo() = default;
TutorialInfo::~TutorialInfo() = default;

void TutorialInfo::clearAllMaster()
{
    _tutorials.clear();
}

void TutorialInfo::AddTutorialMastFromJson(const rapidjson::Value& masterData)
{
    TutorialMast::make(masterData, [this](TutorialMast* row) {
        std::unique_ptr<TutorialMast> owned(row);
        _tutorials.emplace(owned->tutorialId, std::move(owned));
    });
}

void TutorialInfo::reqSetTutorialLog(int tutorialId)
{
    GameManager::getInstance()->reqSetTutorialLog(nullptr, tutorialId, 2);
    addPlayerTutorialLog(tutorialId);
}

void TutorialInfo::addPlayerTutorialLog(int tutorialId)
{
    _completedLog.push_back(tutorialId);
}

bool TutorialInfo::isCompletedTutorial(int tutorialId) const
{
    return std::find(_completedLog.begin(), _completedLog.end(), tutorialId) != _completedLog.end();
}

const TutorialMast* TutorialInfo::GetTutorialMast(int tutorialId) const
{
    const auto it = _tutorials.find(tutorialId);
    return it == _tutorials.end() ? nullptr : it->second.get();
}

const TutorialMast* TutorialInfo::getStartTutorial(int tutorialId) const
{
    const TutorialMast* row = GetTutorialMast(tutorialId);
    // Walk back through predecessors; the step bound stops a malformed cyclic chain.
    for (size_t steps = 0; row && row->trigger == 0 && steps <= _tutorials.size(); ++steps) {
        const TutorialMast* previous = nullptr;
        for (const auto& [id, candidate] : _tutorials) {
            (void)id;
            if (candidate->nextId == row->tutorialId) {
                previous = candidate.get();
                break;
            }
        }
        row = previous;
    }
    return row && row->trigger != 0 ? row : nullptr;
}

const TutorialMast* TutorialInfo::getNextTutorial(int tutorialId) const
{
    const TutorialMast* row = GetTutorialMast(tutorialId);
    return row ? GetTutorialMast(row->nextId) : nullptr;
}
