#include "App/PlayerData.h"

const PlayerStageData* PlayerData::getPlayerClearedStageData(int stageId) const
{
    const auto it = _stages.find(stageId);
    if (it == _stages.end() || it->second.starCount <= 0)
        return nullptr;
    return &it->second;
}
