#include "Data/GachaInfo.h"

#include "App/GameManager.h"
#include "Master/GachaMast.h"

GachaInfo* GachaInfo::getInstance()
{
    return GameManager::getInstance()->getGachaInfo();
}

GachaInfo::GachaInfo() = default;
GachaInfo::~GachaInfo() = default;

void GachaInfo::clearAllMaster()
{
    _gachas.clear();
}

void GachaInfo::AddGachaMastFromJson(const rapidjson::Value& masterData)
{
    GachaMast::make(masterData, [this](GachaMast* row) {
        std::unique_ptr<GachaMast> owned(row);
        _gachas.emplace(owned->gachaId, std::move(owned));
    });
}

const GachaMast* GachaInfo::GetGachaMast(int gachaId) const
{
    const auto it = _gachas.find(gachaId);
    return it == _gachas.end() ? nullptr : it->second.get();
}
