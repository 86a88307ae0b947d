#include "Data/DinnerMissionInfo.h"

#include "App/GameManager.h"
#include "Master/DinnerAreaMissionMast.h"
#include "Master/DinnerDailyMissionMast.h"

DinnerMissionInfo* DinnerMissionInfo::getInstance()
{
    return GameManager::getInstance()->getDinnerMissionInfo();
}

DinnerMissionInfo::DinnerMissionInfo() = default;
DinnerMissionInfo::~DinnerMissionInfo() = default;

void DinnerMissionInfo::clearAllMaster()
{
    _dinnerDailyMissionRows.clear();
    _dinnerAreaMissionRows.clear();
}

void DinnerMissionInfo::AddDinnerDailyMissionMastFromJson(const rapidjson::Value& masterData)
{
    DinnerDailyMissionMast::make(masterData, [this](DinnerDailyMissionMast* row) {
        _dinnerDailyMissionRows.add(row->dailyMissionId, row);
    });
}

void DinnerMissionInfo::AddDinnerAreaMissionMastFromJson(const rapidjson::Value& masterData)
{
    DinnerAreaMissionMast::make(masterData, [this](DinnerAreaMissionMast* row) {
        _dinnerAreaMissionRows.add(row->areaMissionId, row);
    });
}

const DinnerDailyMissionMast* DinnerMissionInfo::GetDinnerDailyMissionMast(int dailyMissionId) const
{
    return _dinnerDailyMissionRows.find(dailyMissionId);
}

const DinnerAreaMissionMast* DinnerMissionInfo::GetDinnerAreaMissionMast(int areaMissionId) const
{
    return _dinnerAreaMissionRows.find(areaMissionId);
}
