#include "App/GameData.h"

#include "Data/StageInfo.h"

void GameData::gameStartInit(int stageId)
{
    _lastStageId = stageId;
    _gameRule.setGameRule(stageId, StageInfo::getInstance()->getMissionPomuId());
    _tapLimit = _gameRule.getTapCount();
    resetMissionCount();
    _useTapCount = 0;
    _missionPhase = 1;
    _clear = false;
    resetGimmickWinnings();
}

void GameData::resetMissionCount()
{
    _missionResidual.clear();
    for (const GameRuleMissionData& mission : _gameRule.getMissionDataList())
        _missionResidual.push_back(mission.count);
}

int GameData::getWaitParam() const
{
    if (_tapLimit - _useTapCount > 5 || _clear)
        return _gameRule.getWaitParam();
    return 30;
}

namespace {

void lower(std::vector<int>& residual, int index)
{
    if (index >= 0 && static_cast<size_t>(index) < residual.size() && residual[static_cast<size_t>(index)] > 0)
        --residual[static_cast<size_t>(index)];
}

} // namespace

void GameData::decrementPomuCount(int pomuId) { lower(_missionResidual, _gameRule.getMissionIndex(1, pomuId)); }

void GameData::decrementGimmickCount(int gimmickId)
{
    lower(_missionResidual, _gameRule.getMissionIndex(gimmickId, -1));
}

void GameData::decrementBossCount(int)
{
    const std::vector<GameRuleMissionData>& missions = _gameRule.getMissionDataList();
    for (size_t i = 0; i < missions.size(); ++i) {
        if (missions[i].gimmickId == 99999 && missions[i].phase == _missionPhase) {
            lower(_missionResidual, static_cast<int>(i));
            return;
        }
    }
}

int GameData::getMissionResidualCount(int gimmickId, int pomuId) const
{
    const int index = _gameRule.getMissionIndex(gimmickId, pomuId);
    if (index < 0 || static_cast<size_t>(index) >= _missionResidual.size())
        return 0;
    return _missionResidual[static_cast<size_t>(index)];
}
