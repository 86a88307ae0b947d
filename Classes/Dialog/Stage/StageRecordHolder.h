#pragma once
// The holder of my stage records for the map kind being played: the event stage holder on the event
// map, the dinner holder on the dinner map, else my player data.

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/DinnerInfo.h"
#include "Data/EventStageInfo.h"

namespace stagerecords {

/// The progress stage id of the map kind's holder (0 without a player).
inline int progressStageId()
{
    GameManager* manager = GameManager::getInstance();
    const GameData* game = manager->getGameData();
    if (game->isEventMap())
        return manager->getEventStageInfo()->getProgressStageId();
    if (game->isDinnerMap())
        return manager->getDinnerInfo()->getProgressStageId();
    const PlayerData* me = manager->getMyPlayerData();
    return me ? me->getProgressStageId() : 0;
}

/// The cleared stage id of the map kind's holder (0 without a player).
inline int clearedStageId()
{
    GameManager* manager = GameManager::getInstance();
    const GameData* game = manager->getGameData();
    if (game->isEventMap())
        return manager->getEventStageInfo()->getClearedStageId();
    if (game->isDinnerMap())
        return manager->getDinnerInfo()->getClearedStageId();
    const PlayerData* me = manager->getMyPlayerData();
    return me ? me->getClearedStageId() : 0;
}

/// My cleared record of a stage in the map kind's holder, or null (also without a player).
inline const PlayerStageData* clearedStageData(int stageId)
{
    GameManager* manager = GameManager::getInstance();
    const GameData* game = manager->getGameData();
    if (game->isEventMap())
        return manager->getEventStageInfo()->getPlayerClearedStageData(stageId);
    if (game->isDinnerMap())
        return manager->getDinnerInfo()->getPlayerClearedStageData(stageId);
    const PlayerData* me = manager->getMyPlayerData();
    return me ? me->getPlayerClearedStageData(stageId) : nullptr;
}

} // namespace stagerecords
