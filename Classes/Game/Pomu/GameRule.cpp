/*
 * Builds a stage's missions and star thresholds from the master tables and matches deleted things
 * to those missions. setGameRule empties the old rule, reads the stage and its mission rows, then
 * derives the thresholds from either the bosses' hit points or the stage row. The stage itself is
 * kept by id and looked up again on each request.
 */
#include "Game/Pomu/GameRule.h"

#include "App/GameManager.h"
#include "Data/BossInfo.h"
#include "Master/BossMast.h"
#include "Master/StageMast.h"
#include "Master/StageMissionMast.h"

void GameRule::clear()
{
    _missions.clear();
    _starScores.clear();
}

void GameRule::setGameRule(int stageId, const std::vector<int>& pomuIds)
{
    clear();
    const GameManager* manager = GameManager::getInstance();
    _stageId = stageId;
    const StageMast* stage = manager->getStageMast(stageId);
    const bool greatFlag = manager->isChallengeableGreatFlag(stageId);
    if (stage != nullptr) {
        // Stage number 10 gives 10 % 7 = 3, so 600; the values run from 300 to 900. Without a
        // stage row, this and the turn mode keep their previous values.
        _waitParam = (stage->stageNumber % 7) * 100 + 300;
        _turnMode = stage->turnMode;
    }
    // Lets the loop below run zero times when the stage has no mission list.
    static const GameManager::StageMissionList NO_ROWS;
    const GameManager::StageMissionList* rows = manager->getStageMissionMast(stageId);
    for (const auto& row : rows != nullptr ? *rows : NO_ROWS) {
        if (row == nullptr)
            continue;
        // Later boss phases count only when the great flag can be challenged.
        if (row->gimmickId == 99999 && row->phase >= 2 && !greatFlag)
            continue;
        GameRuleMissionData m;
        m.bossId = row->bossId;
        m.gimmickId = row->gimmickId;
        m.count = row->count;
        m.phase = row->phase;
        // The index counts kept missions, so a skipped row uses up no pomu id, but a kept row of
        // any kind does. Positions past the end get 0.
        const size_t i = _missions.size();
        m.pomuId = i < pomuIds.size() ? pomuIds[i] : 0;
        _missions.push_back(m);
    }
    if (hasBossMission()) {
        int sum = 0;
        for (const GameRuleMissionData& m : _missions) {
            if (const BossMast* boss = BossInfo::getInstance()->GetBossMast(m.bossId))
                sum += boss->hitPoint;
        }
        // Every star gets the same threshold: bosses with 100 and 250 hit points give 350 for
        // each. The stage row's own scores are then not used.
        _starScores.assign(greatFlag ? 4 : 3, sum);
        return;
    }
    if (stage == nullptr)
        return;
    _starScores = {stage->starScore1, stage->starScore2, stage->starScore3};
    if (greatFlag)
        _starScores.push_back(stage->starScore4);
}

const StageMast* GameRule::getStageMast() const
{
    const GameManager* manager = GameManager::getExistingInstance();
    return _stageId && manager != nullptr ? manager->getStageMast(*_stageId) : nullptr;
}

int GameRule::getTapCount() const
{
    const StageMast* stage = getStageMast();
    return stage != nullptr ? stage->moveCount : 0;
}

bool GameRule::hasGimmick(int id) const
{
    for (const GameRuleMissionData& m : _missions)
        if (m.gimmickId == id)
            return true;
    return false;
}

bool GameRule::hasBossMission() const { return hasGimmick(99999); }

bool GameRule::hasPomulingPomuType() const { return hasGimmick(11) || hasGimmick(21); }

bool GameRule::hasPomulingPomu() const { return hasGimmick(11); }

bool GameRule::hasPropellerPomulingPomu() const { return hasGimmick(21); }

// The mission's own id selects the comparison here, while getMissionIndex goes by the id passed
// in. The value matters only for the boss, where it must equal the phase.
const GameRuleMissionData* GameRule::getMissionData(int gimmickId, int pomuId, int value) const
{
    for (const GameRuleMissionData& mission : _missions) {
        const GameRuleMissionData* m = &mission;
        const int g = m->gimmickId;
        bool match = false;
        // A mission with id -1 matches nothing, not even a request for -1.
        if (g == -1)
            match = false;
        else if (g == 1 || g == 11 || g == 21)
            match = gimmickId == g && pomuId == m->pomuId;
        else if (g == 10002 || g == 10003)
            match = gimmickId == 10002 || gimmickId == 10003;
        else if (g == 99999)
            match = gimmickId == 99999 && value == m->phase;
        else
            match = gimmickId == g;
        if (match)
            return m;
    }
    return nullptr;
}

// Ids 40001 to 40003 count as ordinary pieces: (40002, 5) finds the mission with id 1 and pomu id
// 5. Ids 10002 and 10003 stand for each other, and a boss finds its first mission whatever the
// phase.
int GameRule::getMissionIndex(int gimmickId, int pomuId) const
{
    for (size_t i = 0; i < _missions.size(); ++i) {
        const GameRuleMissionData* m = &_missions[i];
        bool match = false;
        if (gimmickId == 1 || (gimmickId >= 40001 && gimmickId <= 40003))
            match = m->gimmickId == 1 && pomuId == m->pomuId;
        else if (gimmickId == 11 || gimmickId == 21)
            match = m->gimmickId == gimmickId && pomuId == m->pomuId;
        else if (gimmickId == 10002 || gimmickId == 10003)
            match = m->gimmickId == 10002 || m->gimmickId == 10003;
        else
            match = m->gimmickId == gimmickId;
        if (match)
            return static_cast<int>(i);
    }
    return -1;
}
