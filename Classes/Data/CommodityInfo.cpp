#include "Data/CommodityInfo.h"

#include "App/GameManager.h"
#include "Master/CommodityMast.h"

CommodityInfo* CommodityInfo::getInstance()
{
    return GameManager::getInstance()->getCommodityInfo();
}

CommodityInfo::CommodityInfo() = default;
CommodityInfo::~CommodityInfo() = default;

void CommodityInfo::clearAllMaster()
{
    _commodities.clear();
}

void CommodityInfo::AddCommodityMastFromJson(const rapidjson::Value& masterData)
{
    CommodityMast::make(masterData, [this](CommodityMast* row) {
        std::unique_ptr<CommodityMast> owned(row);
        _commodities.emplace(owned->commodityId, std::move(owned));
    });
}

const CommodityMast* CommodityInfo::GetCommodityMast(int commodityId) const
{
    const auto it = _commodities.find(commodityId);
    return it == _commodities.end() ? nullptr : it->second.get();
}

std::vector<const CommodityMast*> CommodityInfo::getCommodityMastVec(int type) const
{
    std::vector<const CommodityMast*> rows;
    for (const auto& entry : _commodities) {
        if (entry.second->type == type)
            rows.push_back(entry.second.get());
    }
    return rows;
}

const CommodityMast* CommodityInfo::getCommodityMastByIndex(int type, int index) const
{
    const auto rows = getCommodityMastVec(type);
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        return nullptr;
    return rows[static_cast<size_t>(index)];
}
