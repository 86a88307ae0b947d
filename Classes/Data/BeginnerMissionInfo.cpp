#include "Data/BeginnerMissionInfo.h"

#include "App/GameManager.h"
#include "Master/BeginnerMissionMast.h"
#include "Master/BeginnerMissionRewardMast.h"

BeginnerMissionInfo* BeginnerMissionInfo::getInstance()
{
    return GameManager::getInstance()->getBeginnerMissionInfo();
}

BeginnerMissionInfo::BeginnerMissionInfo() = default;
BeginnerMissionInfo::~BeginnerMissionInfo() = default;

void BeginnerMissionInfo::clearAllMaster()
{
    _beginnerMissionRows.clear();
    _beginnerMissionRewardRows.clear();
}

void BeginnerMissionInfo::AddBeginnerMissionMastFromJson(const rapidjson::Value& masterData)
{
    BeginnerMissionMast::make(masterData, [this](BeginnerMissionMast* row) {
        _beginnerMissionRows.add(row->beginnerMissionId, row);
    });
}

void BeginnerMissionInfo::AddBeginnerMissionRewardMastFromJson(const rapidjson::Value& masterData)
{
    BeginnerMissionRewardMast::make(masterData, [this](BeginnerMissionRewardMast* row) {
        _beginnerMissionRewardRows.add(row->beginnerMissionId, row);
    });
}

const BeginnerMissionMast* BeginnerMissionInfo::GetBeginnerMissionMast(int beginnerMissionId) const
{
    return _beginnerMissionRows.find(beginnerMissionId);
}

const BeginnerMissionInfo::BeginnerMissionRewardList*
BeginnerMissionInfo::GetBeginnerMissionRewardMast(int beginnerMissionId) const
{
    return _beginnerMissionRewardRows.find(beginnerMissionId);
}
