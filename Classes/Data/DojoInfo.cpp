#include "Data/DojoInfo.h"

#include "App/GameManager.h"
#include "Master/EventDojoLevelMast.h"
#include "Master/EventDojoLevelRewardMast.h"

DojoInfo* DojoInfo::getInstance()
{
    return GameManager::getInstance()->getDojoInfo();
}

DojoInfo::DojoInfo() = default;
DojoInfo::~DojoInfo() = default;

void DojoInfo::clearAllMaster()
{
    _eventDojoLevelRows.clear();
    _eventDojoLevelRewardRows.clear();
}

void DojoInfo::AddEventDojoLevelMastFromJson(const rapidjson::Value& masterData)
{
    EventDojoLevelMast::make(
        masterData, [this](EventDojoLevelMast* row) { _eventDojoLevelRows.add(row->dojoLevel, row); });
}

void DojoInfo::AddEventDojoLevelRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventDojoLevelRewardMast::make(masterData, [this](EventDojoLevelRewardMast* row) {
        _eventDojoLevelRewardRows.add(row->dojoLevel, row);
    });
}

const EventDojoLevelMast* DojoInfo::GetEventDojoLevelMast(int dojoLevel) const
{
    return _eventDojoLevelRows.find(dojoLevel);
}

const EventDojoLevelRewardMast* DojoInfo::GetEventDojoLevelRewardMast(int dojoLevel) const
{
    return _eventDojoLevelRewardRows.find(dojoLevel);
}
