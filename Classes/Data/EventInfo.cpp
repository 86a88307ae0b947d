#include "Data/EventInfo.h"

#include "App/GameManager.h"
#include "Data/EventData.h"
#include "Master/EventAllAreaMissionGroupOpenMast.h"
#include "Master/EventAllAreaMissionMast.h"
#include "Master/EventAreaBoostPomuMast.h"
#include "Master/EventAreaMissionMast.h"
#include "Master/EventAreaOpenMast.h"
#include "Master/EventCollabPomuMast.h"
#include "Master/EventDrumPartyRankingRewardMast.h"
#include "Master/EventFesBoostPomuMast.h"
#include "Master/EventFesDetailMast.h"
#include "Master/EventFesRankingRewardMast.h"
#include "Master/EventItemUseRankingRewardMast.h"
#include "Master/EventMast.h"
#include "Master/EventNpcMast.h"
#include "Master/EventRewardMast.h"

EventInfo* EventInfo::getInstance()
{
    return GameManager::getInstance()->getEventInfo();
}

EventInfo::EventInfo() = default;
EventInfo::~EventInfo() = default;

void EventInfo::clearAllMaster()
{
    _events.clear();
    _eventAreaMissionRows.clear();
    _eventAllAreaMissionRows.clear();
    _eventAreaOpenRows.clear();
    _eventRewardRows.clear();
    _eventAllAreaMissionGroupOpenRows.clear();
    _eventFesDetailRows.clear();
    _eventFesBoostPomuRows.clear();
    _eventFesRankingRewardRows.clear();
    _eventItemUseRankingRewardRows.clear();
    _eventDrumPartyRankingRewardRows.clear();
    _eventCollabPomuRows.clear();
    _eventNpcRows.clear();
    _eventAreaBoostPomuRows.clear();
}

void EventInfo::AddEventMastFromJson(const rapidjson::Value& masterData)
{
    EventMast::makeCustom(masterData, [this](EventMast* row) {
        std::unique_ptr<EventMast> owned(row);
        _events.emplace(owned->eventId, std::move(owned));
    });
}

const EventMast* EventInfo::GetEventMast(std::string eventId) const
{
    const auto it = _events.find(eventId);
    return it == _events.end() ? nullptr : it->second.get();
}

void EventInfo::addEventData(const std::string& eventId, int eventSubId, int type, int64_t startDate,
                             int64_t endDate)
{
    auto& records = _eventData[eventId];
    for (auto& record : records) {
        if (record->getEventSubId() == eventSubId) {
            record->set(eventId, eventSubId, type, startDate, endDate);
            return;
        }
    }
    auto record = std::make_unique<EventData>();
    record->set(eventId, eventSubId, type, startDate, endDate);
    records.push_back(std::move(record));
}

const EventData* EventInfo::getEventData(const std::string& eventId, int type) const
{
    const auto it = _eventData.find(eventId);
    if (it == _eventData.end())
        return nullptr;
    for (const auto& record : it->second) {
        if (record->getType() == type)
            return record.get();
    }
    return nullptr;
}

const EventData* EventInfo::getActiveEventData(int type, bool extraDay) const
{
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    for (const auto& [eventId, records] : _eventData) {
        (void)eventId;
        for (const auto& record : records) {
            const int64_t end = record->getEndDate() + (extraDay ? 86400000 : 0);
            if (record->getType() == type && record->getStartDate() <= now && now <= end)
                return record.get();
        }
    }
    return nullptr;
}

void EventInfo::clearEventDataList()
{
    _eventData.clear();
}

void EventInfo::addAllMaster(const rapidjson::Value& masterData)
{
    AddEventMastFromJson(masterData);
    AddEventAreaMissionMastFromJson(masterData);
    AddEventAllAreaMissionMastFromJson(masterData);
    AddEventAreaOpenMastFromJson(masterData);
    AddEventRewardMastFromJson(masterData);
    AddEventAllAreaMissionGroupOpenMastFromJson(masterData);
    AddEventFesDetailMastFromJson(masterData);
    AddEventFesBoostPomuMastFromJson(masterData);
    AddEventFesRankingRewardMastFromJson(masterData);
    AddEventItemUseRankingRewardMastFromJson(masterData);
    AddEventDrumPartyRankingRewardMastFromJson(masterData);
    AddEventCollabPomuMastFromJson(masterData);
    AddEventNpcMastFromJson(masterData);
    AddEventAreaBoostPomuMastFromJson(masterData);
}

void EventInfo::AddEventAreaMissionMastFromJson(const rapidjson::Value& masterData)
{
    EventAreaMissionMast::make(masterData, [this](EventAreaMissionMast* row) {
        _eventAreaMissionRows.add(row->eventAreaMissionId, row);
    });
}

void EventInfo::AddEventAllAreaMissionMastFromJson(const rapidjson::Value& masterData)
{
    EventAllAreaMissionMast::make(masterData, [this](EventAllAreaMissionMast* row) {
        _eventAllAreaMissionRows.add(row->eventAllAreaMissionId, row);
    });
}

void EventInfo::AddEventAreaOpenMastFromJson(const rapidjson::Value& masterData)
{
    EventAreaOpenMast::make(masterData,
                            [this](EventAreaOpenMast* row) { _eventAreaOpenRows.add(row->eventId, row); });
}

void EventInfo::AddEventRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventRewardMast::make(masterData,
                          [this](EventRewardMast* row) { _eventRewardRows.add(row->eventId, row); });
}

void EventInfo::AddEventAllAreaMissionGroupOpenMastFromJson(const rapidjson::Value& masterData)
{
    EventAllAreaMissionGroupOpenMast::make(masterData, [this](EventAllAreaMissionGroupOpenMast* row) {
        _eventAllAreaMissionGroupOpenRows.add(row->eventId, row);
    });
}

void EventInfo::AddEventFesDetailMastFromJson(const rapidjson::Value& masterData)
{
    EventFesDetailMast::make(masterData,
                             [this](EventFesDetailMast* row) { _eventFesDetailRows.add(row->eventId, row); });
}

void EventInfo::AddEventFesBoostPomuMastFromJson(const rapidjson::Value& masterData)
{
    EventFesBoostPomuMast::make(
        masterData, [this](EventFesBoostPomuMast* row) { _eventFesBoostPomuRows.add(row->eventId, row); });
}

void EventInfo::AddEventFesRankingRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventFesRankingRewardMast::make(masterData, [this](EventFesRankingRewardMast* row) {
        _eventFesRankingRewardRows.add(row->eventId, row);
    });
}

void EventInfo::AddEventItemUseRankingRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventItemUseRankingRewardMast::make(masterData, [this](EventItemUseRankingRewardMast* row) {
        _eventItemUseRankingRewardRows.add(row->eventId, row);
    });
}

void EventInfo::AddEventDrumPartyRankingRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventDrumPartyRankingRewardMast::make(masterData, [this](EventDrumPartyRankingRewardMast* row) {
        _eventDrumPartyRankingRewardRows.add(row->eventId, row);
    });
}

void EventInfo::AddEventCollabPomuMastFromJson(const rapidjson::Value& masterData)
{
    EventCollabPomuMast::make(
        masterData, [this](EventCollabPomuMast* row) { _eventCollabPomuRows.add(row->eventId, row); });
}

void EventInfo::AddEventNpcMastFromJson(const rapidjson::Value& masterData)
{
    EventNpcMast::make(masterData, [this](EventNpcMast* row) { _eventNpcRows.add(row->eventId, row); });
}

void EventInfo::AddEventAreaBoostPomuMastFromJson(const rapidjson::Value& masterData)
{
    EventAreaBoostPomuMast::make(
        masterData, [this](EventAreaBoostPomuMast* row) { _eventAreaBoostPomuRows.add(row->eventId, row); });
}

const EventAreaMissionMast* EventInfo::GetEventAreaMissionMast(int eventAreaMissionId) const
{
    return _eventAreaMissionRows.find(eventAreaMissionId);
}

const EventAllAreaMissionMast* EventInfo::GetEventAllAreaMissionMast(int eventAllAreaMissionId) const
{
    return _eventAllAreaMissionRows.find(eventAllAreaMissionId);
}

const EventInfo::EventAreaOpenList* EventInfo::GetEventAreaOpenMast(const std::string& eventId) const
{
    return _eventAreaOpenRows.find(eventId);
}

const EventInfo::EventRewardList* EventInfo::GetEventRewardMast(const std::string& eventId) const
{
    return _eventRewardRows.find(eventId);
}

const EventInfo::EventAllAreaMissionGroupOpenList*
EventInfo::GetEventAllAreaMissionGroupOpenMast(const std::string& eventId) const
{
    return _eventAllAreaMissionGroupOpenRows.find(eventId);
}

const EventInfo::EventFesDetailList* EventInfo::GetEventFesDetailMast(const std::string& eventId) const
{
    return _eventFesDetailRows.find(eventId);
}

const EventInfo::EventFesBoostPomuList* EventInfo::GetEventFesBoostPomuMast(const std::string& eventId) const
{
    return _eventFesBoostPomuRows.find(eventId);
}

const EventInfo::EventFesRankingRewardList*
EventInfo::GetEventFesRankingRewardMast(const std::string& eventId) const
{
    return _eventFesRankingRewardRows.find(eventId);
}

const EventInfo::EventItemUseRankingRewardList*
EventInfo::GetEventItemUseRankingRewardMast(const std::string& eventId) const
{
    return _eventItemUseRankingRewardRows.find(eventId);
}

const EventInfo::EventDrumPartyRankingRewardList*
EventInfo::GetEventDrumPartyRankingRewardMast(const std::string& eventId) const
{
    return _eventDrumPartyRankingRewardRows.find(eventId);
}

const EventInfo::EventCollabPomuList* EventInfo::GetEventCollabPomuMast(const std::string& eventId) const
{
    return _eventCollabPomuRows.find(eventId);
}

const EventInfo::EventNpcList* EventInfo::GetEventNpcMast(const std::string& eventId) const
{
    return _eventNpcRows.find(eventId);
}

const EventInfo::EventAreaBoostPomuList*
EventInfo::GetEventAreaBoostPomuMast(const std::string& eventId) const
{
    return _eventAreaBoostPomuRows.find(eventId);
}
