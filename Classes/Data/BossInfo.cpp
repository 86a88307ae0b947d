/*
 * Keeps one master row and one list of added gimmicks per boss id. Master loading adds to both
 * tables, and the stage-tool methods overwrite single entries in the same tables, so the getters
 * return edited data without knowing it.
 */
#include "Data/BossInfo.h"

#include "App/GameManager.h"
#include "Master/BossAddGimmickMast.h"
#include "Master/BossMast.h"

BossInfo* BossInfo::getInstance()
{
    return GameManager::getInstance()->getBossInfo();
}

BossInfo::BossInfo() = default;
BossInfo::~BossInfo() = default;

void BossInfo::clearAllMaster()
{
    _bosses.clear();
    _addGimmicks.clear();
}

void BossInfo::AddBossMastFromJson(const rapidjson::Value& masterData)
{
    BossMast::make(masterData, [this](BossMast* row) { _bosses.add(row->bossId, row); });
}

void BossInfo::AddBossAddGimmickMastFromJson(const rapidjson::Value& masterData)
{
    BossAddGimmickMast::make(masterData, [this](BossAddGimmickMast* row) { _addGimmicks.add(row->bossId, row); });
}

const BossMast* BossInfo::GetBossMast(int bossId) const
{
    return _bosses.find(bossId);
}

const BossInfo::AddGimmickList* BossInfo::GetBossAddGimmickMast(int bossId) const
{
    return _addGimmicks.find(bossId);
}

void BossInfo::addStageToolEditedBossMast(std::unique_ptr<BossMast> row)
{
    if (!row)
        return;
    // The id is copied out first because row is given up in the next call, where the order of
    // evaluating the arguments is not something to rely on.
    const int bossId = row->bossId;
    _bosses.replace(bossId, std::move(row));
}

void BossInfo::addStageToolEditedBossAddGimmickMast(int bossId, AddGimmickList rows)
{
    _addGimmicks.replace(bossId, std::move(rows));
}
