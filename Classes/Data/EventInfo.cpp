#include "Data/EventInfo.h"

#include "App/GameManager.h"
#include "Data/EventData.h"
#include "Master/EventMast.h"

EventInfo* EventInfo::getInstance()
{
    return GameManager::getInstance()->getEventInfo();
}

EventInfo::EventInfo() = default;
EventInfo::~EventInfo() = default;

void EventInfo::clearAllMaster()
{
    _events.clear();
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
