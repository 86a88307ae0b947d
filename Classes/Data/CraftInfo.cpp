#include "Data/CraftInfo.h"

#include "App/GameManager.h"
#include "Master/EventCraftConditionMast.h"
#include "Master/EventCraftDeliverablesMast.h"
#include "Master/EventCraftExchangeMast.h"
#include "Master/EventCraftRankingRewardMast.h"

CraftInfo* CraftInfo::getInstance()
{
    return GameManager::getInstance()->getCraftInfo();
}

CraftInfo::CraftInfo() = default;
CraftInfo::~CraftInfo() = default;

void CraftInfo::clearAllMaster()
{
    _eventCraftConditionRows.clear();
    _eventCraftDeliverablesRows.clear();
    _eventCraftExchangeRows.clear();
    _eventCraftRankingRewardRows.clear();
}

void CraftInfo::AddEventCraftConditionMastFromJson(const rapidjson::Value& masterData)
{
    EventCraftConditionMast::make(masterData, [this](EventCraftConditionMast* row) {
        _eventCraftConditionRows.add(row->eventId, row);
    });
}

void CraftInfo::AddEventCraftDeliverablesMastFromJson(const rapidjson::Value& masterData)
{
    EventCraftDeliverablesMast::make(masterData, [this](EventCraftDeliverablesMast* row) {
        _eventCraftDeliverablesRows.add(row->eventId, row);
    });
}

void CraftInfo::AddEventCraftExchangeMastFromJson(const rapidjson::Value& masterData)
{
    EventCraftExchangeMast::make(
        masterData, [this](EventCraftExchangeMast* row) { _eventCraftExchangeRows.add(row->eventId, row); });
}

void CraftInfo::AddEventCraftRankingRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventCraftRankingRewardMast::make(masterData, [this](EventCraftRankingRewardMast* row) {
        _eventCraftRankingRewardRows.add(row->eventId, row);
    });
}

const CraftInfo::EventCraftConditionList*
CraftInfo::GetEventCraftConditionMast(const std::string& eventId) const
{
    return _eventCraftConditionRows.find(eventId);
}

const CraftInfo::EventCraftDeliverablesList*
CraftInfo::GetEventCraftDeliverablesMast(const std::string& eventId) const
{
    return _eventCraftDeliverablesRows.find(eventId);
}

const CraftInfo::EventCraftExchangeList*
CraftInfo::GetEventCraftExchangeMast(const std::string& eventId) const
{
    return _eventCraftExchangeRows.find(eventId);
}

const CraftInfo::EventCraftRankingRewardList*
CraftInfo::GetEventCraftRankingRewardMast(const std::string& eventId) const
{
    return _eventCraftRankingRewardRows.find(eventId);
}
