/*
 * Passes the flag step straight to its continuation and starts an event map's first-visit tutorial
 * with the game data's last event id.
 */
#include "Wnd/Map/IndoorMapWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"

IndoorMapWnd::IndoorMapWnd() = default;

IndoorMapWnd::~IndoorMapWnd() = default;

void IndoorMapWnd::playFlagOnStageBtn(const Continuation& next)
{
    if (next)
        next();
}

bool IndoorMapWnd::checkAndPlayEvMapFirstDispTutorial(int id)
{
    return startEventFirstVisitTutorial(id, GameManager::getInstance()->getGameData()->getLastEventId());
}
