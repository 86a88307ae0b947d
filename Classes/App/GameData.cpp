/*
 * Keeps the running state of one play and answers the questions the board and result ask of it.
 * gameStartInit loads the stage rule and copies each mission's count into a residual list; the
 * decrement methods lower that list, and the clear checks read it. Residual entry i belongs to
 * mission i of the rule, so the two lists must stay in the same order. Score, coins and removals
 * also go to the play log of the game manager, which the item queries read back.
 */
#include "App/GameData.h"

#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/BossInfo.h"
#include "Data/CommodityInfo.h"
#include "Data/EventInfo.h"
#include "Data/StageInfo.h"
#include "Master/BossMast.h"
#include "Master/CommodityMast.h"
#include "Master/StageMast.h"

#include <algorithm>
#include <cmath>

namespace {

// A mission with this gimmick id is a boss mission.
constexpr int BOSS_GIMMICK_ID = 99999;
constexpr int POMULING_ID = 11;
constexpr int PROPELLER_POMULING_ID = 21;

GameLogData* playLog()
{
    return GameManager::getInstance()->getGameLogData();
}

bool isPomuling(int gimmickId)
{
    return gimmickId == POMULING_ID || gimmickId == PROPELLER_POMULING_ID;
}

} // namespace

// --- the last play ---

int GameData::getLastStageId() const
{
    // Looked up with find, so asking about a map kind not yet played adds no entry.
    const auto it = _lastStageIds.find(_mapType);
    return it == _lastStageIds.end() ? 0 : it->second;
}

int GameData::getLastNormalStageId() const
{
    const auto it = _lastStageIds.find(MapInfo::NORMAL);
    return it == _lastStageIds.end() ? 0 : it->second;
}

int GameData::getLastDinnerStageId() const
{
    const auto it = _lastStageIds.find(MapInfo::DINNER);
    return it == _lastStageIds.end() ? 0 : it->second;
}

// --- the play ---

void GameData::resetPlay()
{
    // The drum-party flag and boost, trial flag, craft gimmick, challenge flags and gardening drop
    // are left alone, so values set before gameStartInit hold during the play. Only clearGameData
    // resets those too.
    _missionResidual.clear();
    _useTapCount = 0;
    _tapLimit = 0;
    _missionPhase = 1;
    _clear = false;
    _score = 0;
    _eventPoint = 0;
    _drumPartyPoint = 0;
    _drumPartyAfterClear = false;
    _clearProcessing = false;
    _continueCount = 0;
    _skillCoin = 0;
    resetGimmickWinnings();
    _craftGimmickDeleteCount = 0;
}

void GameData::gameStartInit(int stageId)
{
    // Files the stage under the current map kind, so setLastMapType must be called before the play
    // starts.
    setLastStageId(stageId);
    resetPlay();
    _gameRule.setGameRule(stageId, StageInfo::getInstance()->getMissionPomuId());
    _tapLimit = _gameRule.getTapCount();
    const StageMast* row = _gameRule.getStageMast();
    _lastMapId = _isTrialStage || !row ? 0 : row->mapId;
    // Must follow setGameRule: resetPlay emptied the list, and the counts come from the new rule's
    // missions.
    resetMissionCount();
    GameManager::getInstance()->setTurnedAround(0);
}

void GameData::clearGameData()
{
    _gameRule.clear();
    resetPlay();
    _drumPartyFlag = false;
    _drumPartyBoost = false;
    _drumPartyBoostLevel = 0;
    _isTrialStage = false;
    _craftGimmickId = -1;
    _greatFlagChallenge = 0;
    _rainbowFlagChallenge = 0;
    _dropGardeningMaterialId = 0;
    _dropGardeningMaterialCount = 0;
    _gardeningDropTap = 0;
}

int GameData::addScore(int points)
{
    _score += points;
    // The log receives the points just gained, not the total.
    playLog()->addScoreLog(points);
    return _score;
}

// --- continues ---

bool GameData::isContinuePeriod() const
{
    const EventInfo* events = EventInfo::getInstance();
    return events && events->isEventContinuePeriod();
}

int GameData::getContinueCommodityId() const
{
    // Checked first, so the board-game map keeps 201 even during a campaign.
    if (isSugorokuMap())
        return 201;
    if (isContinuePeriod())
        return 211 + std::min(_continueCount, 3);
    return _continueCount == 0 ? 201 : 202;
}

int GameData::getContinueAddMoves(int storedCount, bool alreadyCleared) const
{
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(getContinueCommodityId());
    int moves = row ? row->number : 0;
    // With 4 stored and 1 used the bonus is 3; with 9 stored and none used it is capped at 5; with
    // 1 stored and 2 used it is 0. A trial stage gets no bonus. A missing commodity row only
    // removes the base number.
    if (!_isTrialStage && !isContinuePeriod() && !alreadyCleared)
        moves += std::clamp(storedCount - _continueCount, 0, CONTINUE_EXTRA_MOVES_MAX);
    return moves;
}

// --- before-play items ---

int GameData::usePowerDrinkCount() const
{
    return playLog()->getItemUseCount(301) + playLog()->getItemUseCount(311);
}

bool GameData::useLineCircle() const
{
    // The counts of both ids are added before the comparison, so either item is enough.
    return playLog()->getItemUseCount(303) + playLog()->getItemUseCount(313) > 0;
}

bool GameData::useRainbow() const
{
    return playLog()->getItemUseCount(302) + playLog()->getItemUseCount(312) > 0;
}

int GameData::useMovePlus3Count() const
{
    return playLog()->getItemUseCount(304) + playLog()->getItemUseCount(314);
}

// --- missions ---

void GameData::resetMissionCount()
{
    _missionResidual.clear();
    for (const GameRuleMissionData& mission : _gameRule.getMissionDataList())
        _missionResidual.push_back(mission.count);
}

void GameData::lowerMission(int index)
{
    // An index outside the list or a mission already at 0 is ignored, so lowering never takes a
    // count below zero.
    if (index >= 0 && static_cast<size_t>(index) < _missionResidual.size() &&
        _missionResidual[static_cast<size_t>(index)] > 0)
        --_missionResidual[static_cast<size_t>(index)];
}

void GameData::decrementPomuCount(int pomuId)
{
    // Pomu missions are looked up under gimmick id 1, gimmick missions under pomu id -1. The
    // removal is logged even if no mission is lowered.
    lowerMission(_gameRule.getMissionIndex(1, pomuId));
    playLog()->addPomuDeleteLog(pomuId);
}

void GameData::decrementGimmickCount(int gimmickId)
{
    lowerMission(_gameRule.getMissionIndex(gimmickId, -1));
    // Counted whether or not the stage has a mission for this gimmick.
    if (isCraftMap() && gimmickId == _craftGimmickId)
        ++_craftGimmickDeleteCount;
    playLog()->addGimmickDeleteLog(gimmickId);
}

void GameData::decrementBossCount(int bossId)
{
    const auto& missions = _gameRule.getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionResidual.size(); ++i) {
        // Each call takes one off the first boss mission of the current phase; boss missions of
        // other phases stay untouched.
        if (missions[i].gimmickId == BOSS_GIMMICK_ID && missions[i].phase == _missionPhase) {
            lowerMission(static_cast<int>(i));
            break;
        }
    }
    playLog()->addBossDamageLog(bossId);
}

void GameData::decrementPomulingPomuTypeCount(int gimmickId, int pomuId)
{
    const auto& missions = _gameRule.getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionResidual.size(); ++i) {
        // The open check is part of the search: if two missions name the same gimmick and
        // character, the second starts to fall once the first is at 0.
        if (missions[i].gimmickId == gimmickId && missions[i].pomuId == pomuId && _missionResidual[i] > 0) {
            lowerMission(static_cast<int>(i));
            break;
        }
    }
    playLog()->addGimmickDeleteLog(gimmickId);
}

int GameData::getMissionResidualCount(int gimmickId, int pomuId) const
{
    return getMissionResidualCount(_gameRule.getMissionIndex(gimmickId, pomuId));
}

int GameData::getMissionResidualCount(int missionIndex) const
{
    if (missionIndex < 0 || static_cast<size_t>(missionIndex) >= _missionResidual.size())
        return 0;
    return _missionResidual[static_cast<size_t>(missionIndex)];
}

const GameRuleMissionData* GameData::getNextPomulingPomuTypeMissionData(int gimmickId) const
{
    const auto& missions = _gameRule.getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionResidual.size(); ++i) {
        // Missions are tried in rule order, so a later one is returned only after the earlier ones
        // of this gimmick reach 0. The pointer leads into the rule's list; do not keep it across a
        // new stage start.
        if (missions[i].gimmickId == gimmickId && _missionResidual[i] > 0)
            return &missions[i];
    }
    return nullptr;
}

bool GameData::checkGameClear()
{
    if (_clear)
        return true;
    // A stage without missions has an empty list, for which all_of is true, so it counts as
    // cleared at the first check. The result then sticks until resetPlay or setClear.
    _clear =
        std::all_of(_missionResidual.begin(), _missionResidual.end(), [](int left) { return left <= 0; });
    return _clear;
}

bool GameData::checkPhaseClear() const
{
    const auto& missions = _gameRule.getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionResidual.size(); ++i) {
        // Missions of other phases are skipped, so a phase with no missions counts as clear.
        if (missions[i].phase == _missionPhase && _missionResidual[i] > 0)
            return false;
    }
    return true;
}

bool GameData::checkPomulingPomuTypeClear() const
{
    const auto& missions = _gameRule.getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionResidual.size(); ++i) {
        // Also true when the stage has no mission on these two gimmicks.
        if (isPomuling(missions[i].gimmickId) && _missionResidual[i] > 0)
            return false;
    }
    return true;
}

int GameData::getStarNum(int score) const
{
    const std::vector<int>& thresholds = _gameRule.getStarScores();
    int stars = 0;
    for (int threshold : thresholds) {
        // Reaching a threshold exactly counts. With thresholds 100, 200, 300 and 400, a score of
        // 300 gives 3 and 400 gives 4, or 5 in a rainbow-flag challenge.
        if (score >= threshold)
            ++stars;
    }
    if (stars == 4 && _rainbowFlagChallenge == 1)
        return 5;
    return stars;
}

int GameData::getTargetScore() const
{
    if (isBossMode()) {
        for (const GameRuleMissionData& mission : _gameRule.getMissionDataList()) {
            if (mission.gimmickId != BOSS_GIMMICK_ID || mission.phase != _missionPhase)
                continue;
            // The first boss mission of the phase decides; a missing boss row or no such mission
            // gives 0.
            const BossMast* boss = BossInfo::getInstance()->GetBossMast(mission.bossId);
            return boss ? boss->hitPoint : 0;
        }
        return 0;
    }
    const std::vector<int>& thresholds = _gameRule.getStarScores();
    // Indexes count from 0, so 2 is the third threshold and 3 the fourth; a shorter list gives 0.
    const size_t index = _greatFlagChallenge == 1 ? 3 : 2;
    return index < thresholds.size() ? thresholds[index] : 0;
}

int GameData::getTargetCraftItemCount(double percent, bool doubled) const
{
    // Rounded before doubling: 15 points at 10 percent make 16.5, rounded to 17, and doubled 34
    // rather than 33.
    const int count = static_cast<int>(std::lround(_eventPoint * (100.0 + percent) / 100.0));
    return doubled ? count * 2 : count;
}

int GameData::getWaitParam() const
{
    // With a limit of 20, 14 taps used leave 6 and keep the stage's value; 15 used leave 5 and
    // give 30.
    if (_tapLimit - _useTapCount > 5 || _clear)
        return _gameRule.getWaitParam();
    return 30;
}

// --- coins ---

void GameData::addSkillCoin(int coins)
{
    _skillCoin += coins;
    playLog()->addEachTurnResult(0, coins);
}
