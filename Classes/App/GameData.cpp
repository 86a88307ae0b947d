#include "App/GameData.h"

#include "Data/StageInfo.h"

void GameData::gameStartInit(int stageId)
{
    _gameRule.setGameRule(stageId, StageInfo::getInstance()->getMissionPomuId());
    _tapLimit = _gameRule.getTapCount();
    _useTapCount = 0;
    _missionPhase = 1;
    _clear = false;
}

int GameData::getWaitParam() const
{
    if (_tapLimit - _useTapCount > 5 || _clear)
        return _gameRule.getWaitParam();
    return 30;
}
