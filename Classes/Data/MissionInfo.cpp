#include "Data/MissionInfo.h"

#include "App/GameManager.h"
#include "Master/AreaMissionMast.h"
#include "Master/DailyMissionMast.h"
#include "Master/OtomoPomuMissionMast.h"
#include "Master/PowerDailyMissionMast.h"
#include "Master/PowerDailyMissionRewardMast.h"

MissionInfo* MissionInfo::getInstance()
{
    return GameManager::getInstance()->getMissionInfo();
}

MissionInfo::MissionInfo() = default;
MissionInfo::~MissionInfo() = default;

void MissionInfo::clearAllMaster()
{
    _areaMissionRows.clear();
    _dailyMissionRows.clear();
    _powerDailyMissionRows.clear();
    _powerDailyMissionRewardRows.clear();
    _otomoPomuMissionRows.clear();
}

void MissionInfo::AddAreaMissionMastFromJson(const rapidjson::Value& masterData)
{
    AreaMissionMast::make(masterData,
                          [this](AreaMissionMast* row) { _areaMissionRows.add(row->areaMissionId, row); });
}

void MissionInfo::AddDailyMissionMastFromJson(const rapidjson::Value& masterData)
{
    DailyMissionMast::make(
        masterData, [this](DailyMissionMast* row) { _dailyMissionRows.add(row->dailyMissionId, row); });
}

void MissionInfo::AddPowerDailyMissionMastFromJson(const rapidjson::Value& masterData)
{
    PowerDailyMissionMast::make(
        masterData, [this](PowerDailyMissionMast* row) { _powerDailyMissionRows.add(row->missionId, row); });
}

void MissionInfo::AddPowerDailyMissionRewardMastFromJson(const rapidjson::Value& masterData)
{
    PowerDailyMissionRewardMast::make(masterData, [this](PowerDailyMissionRewardMast* row) {
        _powerDailyMissionRewardRows.add(row->missionId, row);
    });
}

void MissionInfo::AddOtomoPomuMissionMastFromJson(const rapidjson::Value& masterData)
{
    OtomoPomuMissionMast::make(masterData, [this](OtomoPomuMissionMast* row) {
        _otomoPomuMissionRows.add(row->otomoPomuMissionId, row);
    });
}

const AreaMissionMast* MissionInfo::GetAreaMissionMast(int areaMissionId) const
{
    return _areaMissionRows.find(areaMissionId);
}

const DailyMissionMast* MissionInfo::GetDailyMissionMast(int dailyMissionId) const
{
    return _dailyMissionRows.find(dailyMissionId);
}

const PowerDailyMissionMast* MissionInfo::GetPowerDailyMissionMast(int missionId) const
{
    return _powerDailyMissionRows.find(missionId);
}

const MissionInfo::PowerDailyMissionRewardList*
MissionInfo::GetPowerDailyMissionRewardMast(int missionId) const
{
    return _powerDailyMissionRewardRows.find(missionId);
}

const OtomoPomuMissionMast* MissionInfo::GetOtomoPomuMissionMast(int otomoPomuMissionId) const
{
    return _otomoPomuMissionRows.find(otomoPomuMissionId);
}
