#include "Data/BossInfo.h"

#include "App/GameManager.h"
#include "Master/BossMast.h"

BossInfo* BossInfo::getInstance()
{
    return GameManager::getInstance()->getBossInfo();
}

BossInfo::BossInfo() = default;
BossInfo::~BossInfo() = default;

void BossInfo::clearAllMaster()
{
    _rows.clear();
}

void BossInfo::AddBossMastFromJson(const rapidjson::Value& masterData)
{
    BossMast::make(masterData, [this](BossMast* row) {
        std::unique_ptr<BossMast> owned(row);
        _rows.emplace(owned->bossId, std::move(owned));
    });
}

const BossMast* BossInfo::GetBossMast(int id) const
{
    const auto it = _rows.find(id);
    return it == _rows.end() ? nullptr : it->second.get();
}
