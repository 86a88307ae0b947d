#include "App/GameData.h"

int GameData::getWaitParam() const
{
    if (_remainingTapCount > 5 || _clear)
        return _gameRule.getWaitParam();
    return 30;
}
