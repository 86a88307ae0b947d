#include "App/GameData.h"

#include "App/GameManager.h"
#include "Data/StageInfo.h"

#include <algorithm>

void GameData::gameStartInit(int stageId)
{
    _lastStageId = stageId;
    _gameRule.setGameRule(stageId, StageInfo::getInstance()->getMissionPomuId());
    _tapLimit = _gameRule.getTapCount();
    resetMissionCount();
    _useTapCount = 0;
    _missionPhase = 1;
    _clear = false;
    _score = 0;
    _drumPartyAfterClear = false;
    _clearProcessing = false;
    resetGimmickWinnings();
    GameManager::getInstance()->setTurnedAround(0);
}

int GameData::addScore(int points)
{
    _score += points;
    return _score;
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

void GameData::decrementPomulingPomuTypeCount(int gimmickId, int pomuId)
{
    const auto& missions = _gameRule.getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionResidual.size(); ++i) {
        if (missions[i].gimmickId == gimmickId && missions[i].pomuId == pomuId && _missionResidual[i] > 0) {
            --_missionResidual[i];
            return;
        }
    }
}

const GameRuleMissionData* GameData::getNextPomulingPomuTypeMissionData(int gimmickId) const
{
    const auto& missions = _gameRule.getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionResidual.size(); ++i)
        if (missions[i].gimmickId == gimmickId && _missionResidual[i] > 0)
            return &missions[i];
    return nullptr;
}

bool GameData::checkGameClear()
{
    if (_clear)
        return true;
    _clear = std::all_of(_missionResidual.begin(), _missionResidual.end(), [](int left) { return left <= 0; });
    return _clear;
}

bool GameData::checkPhaseClear() const
{
    const auto& missions = _gameRule.getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionResidual.size(); ++i)
        if (missions[i].phase == _missionPhase && _missionResidual[i] > 0)
            return false;
    return true;
}

bool GameData::checkPomulingPomuTypeClear() const
{
    const auto& missions = _gameRule.getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionResidual.size(); ++i) {
        const int id = missions[i].gimmickId;
        if ((id == 11 || id == 21) && _missionResidual[i] > 0)
            return false;
    }
    return true;
}

namespace {

bool usedBeforePlay(int first, int second)
{
    const std::vector<int>& used = StageInfo::getInstance()->getUseBeforeItem();
    return std::find(used.begin(), used.end(), first) != used.end()
        || std::find(used.begin(), used.end(), second) != used.end();
}

} // namespace

bool GameData::usePowerDrink() const { return usedBeforePlay(301, 311); }

bool GameData::useLineCircle() const { return usedBeforePlay(303, 313); }

bool GameData::useRainbow() const { return usedBeforePlay(302, 312); }
