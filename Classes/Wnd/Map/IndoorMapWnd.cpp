#include "Wnd/Map/IndoorMapWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/TutorialManager.h"
#include "Data/EventTutorialInfo.h"
#include "Master/TutorialMast.h"

namespace {

// The event tutorial kind of a first visit.
constexpr int FIRST_VISIT_TUTORIAL_KIND = 900;

} // namespace

IndoorMapWnd::IndoorMapWnd() = default;

IndoorMapWnd::~IndoorMapWnd() = default;

void IndoorMapWnd::playFlagOnStageBtn(const Continuation& next)
{
    if (next)
        next();
}

bool IndoorMapWnd::checkAndPlayEvMapFirstDispTutorial(int id)
{
    EventTutorialInfo* tutorials = EventTutorialInfo::getInstance();
    const TutorialMast* row = tutorials->getTutorialMast(FIRST_VISIT_TUTORIAL_KIND, id);
    if (!row || TutorialManager::getInstance()->isPlaying())
        return false;
    const std::string& eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    if (tutorials->isCompletedTutorial(row->tutorialId, eventId))
        return false;
    startTutorial(row->tutorialId);
    return true;
}
