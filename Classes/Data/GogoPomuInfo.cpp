#include "Data/GogoPomuInfo.h"

#include "App/GameManager.h"
#include "Master/GogoPomuRewardMast.h"

GogoPomuInfo* GogoPomuInfo::getInstance()
{
    return GameManager::getInstance()->getGogoPomuInfo();
}

GogoPomuInfo::GogoPomuInfo() = default;
GogoPomuInfo::~GogoPomuInfo() = default;

void GogoPomuInfo::clearAllMaster()
{
    _gogoPomuRewardRows.clear();
}

void GogoPomuInfo::AddGogoPomuRewardMastFromJson(const rapidjson::Value& masterData)
{
    GogoPomuRewardMast::make(
        masterData, [this](GogoPomuRewardMast* row) { _gogoPomuRewardRows.add(row->gogoPomuType, row); });
}

const GogoPomuInfo::GogoPomuRewardList* GogoPomuInfo::GetGogoPomuRewardMast(int gogoPomuType) const
{
    return _gogoPomuRewardRows.find(gogoPomuType);
}
