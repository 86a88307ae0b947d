#include "Game/Pomu/GameRule.h"

#include "Master/StageMast.h"

int GameRule::getTapCount() const
{
    return _stage ? _stage->moveCount : 0;
}
