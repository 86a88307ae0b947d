#include "Data/GachaInfo.h"

#include "App/GameManager.h"
#include "Master/BoxGachaBonusRewardMast.h"
#include "Master/BoxGachaLineupMast.h"
#include "Master/GachaMast.h"
#include "Master/SpotlightGachaLineupMast.h"
#include "Master/StartGachaLineupMast.h"

GachaInfo* GachaInfo::getInstance()
{
    return GameManager::getInstance()->getGachaInfo();
}

GachaInfo::GachaInfo() = default;
GachaInfo::~GachaInfo() = default;

void GachaInfo::clearAllMaster()
{
    _gachas.clear();
    _boxGachaBonusRewardRows.clear();
    _boxGachaLineupRows.clear();
    _spotlightGachaLineupRows.clear();
    _startGachaLineupRows.clear();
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

void GachaInfo::AddBoxGachaBonusRewardMastFromJson(const rapidjson::Value& masterData)
{
    BoxGachaBonusRewardMast::make(masterData, [this](BoxGachaBonusRewardMast* row) {
        _boxGachaBonusRewardRows.add(row->gachaId, row);
    });
}

void GachaInfo::AddBoxGachaLineupMastFromJson(const rapidjson::Value& masterData)
{
    BoxGachaLineupMast::make(masterData,
                             [this](BoxGachaLineupMast* row) { _boxGachaLineupRows.add(row->gachaId, row); });
}

void GachaInfo::AddSpotlightGachaLineupMastFromJson(const rapidjson::Value& masterData)
{
    SpotlightGachaLineupMast::make(masterData, [this](SpotlightGachaLineupMast* row) {
        _spotlightGachaLineupRows.add(row->gachaId, row);
    });
}

void GachaInfo::AddStartGachaLineupMastFromJson(const rapidjson::Value& masterData)
{
    StartGachaLineupMast::make(
        masterData, [this](StartGachaLineupMast* row) { _startGachaLineupRows.add(row->gachaId, row); });
}

const GachaInfo::BoxGachaBonusRewardList* GachaInfo::GetBoxGachaBonusRewardMast(int gachaId) const
{
    return _boxGachaBonusRewardRows.find(gachaId);
}

const GachaInfo::BoxGachaLineupList* GachaInfo::GetBoxGachaLineupMast(int gachaId) const
{
    return _boxGachaLineupRows.find(gachaId);
}

const GachaInfo::SpotlightGachaLineupList* GachaInfo::GetSpotlightGachaLineupMast(int gachaId) const
{
    return _spotlightGachaLineupRows.find(gachaId);
}

const GachaInfo::StartGachaLineupList* GachaInfo::GetStartGachaLineupMast(int gachaId) const
{
    return _startGachaLineupRows.find(gachaId);
}
