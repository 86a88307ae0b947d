#include "Data/EventTutorialInfo.h"

#include "App/GameManager.h"
#include "Master/EventTutorialMast.h"
#include "Master/EventTutorialStageSetMast.h"
#include "Master/EventTutorialTextMast.h"

EventTutorialInfo* EventTutorialInfo::getInstance()
{
    return GameManager::getInstance()->getEventTutorialInfo();
}

EventTutorialInfo::EventTutorialInfo() = default;
EventTutorialInfo::~EventTutorialInfo() = default;

void EventTutorialInfo::clearAllMaster()
{
    _eventTutorialRows.clear();
    _eventTutorialTextRows.clear();
    _eventTutorialStageSetRows.clear();
}

void EventTutorialInfo::AddEventTutorialMastFromJson(const rapidjson::Value& masterData)
{
    EventTutorialMast::make(masterData,
                            [this](EventTutorialMast* row) { _eventTutorialRows.add(row->eventId, row); });
}

void EventTutorialInfo::AddEventTutorialTextMastFromJson(const rapidjson::Value& masterData)
{
    EventTutorialTextMast::make(
        masterData, [this](EventTutorialTextMast* row) { _eventTutorialTextRows.add(row->eventId, row); });
}

void EventTutorialInfo::AddEventTutorialStageSetMastFromJson(const rapidjson::Value& masterData)
{
    EventTutorialStageSetMast::make(masterData, [this](EventTutorialStageSetMast* row) {
        _eventTutorialStageSetRows.add(row->eventId, row);
    });
}

const EventTutorialInfo::EventTutorialList*
EventTutorialInfo::GetEventTutorialMast(const std::string& eventId) const
{
    return _eventTutorialRows.find(eventId);
}

const EventTutorialInfo::EventTutorialTextList*
EventTutorialInfo::GetEventTutorialTextMast(const std::string& eventId) const
{
    return _eventTutorialTextRows.find(eventId);
}

const EventTutorialInfo::EventTutorialStageSetList*
EventTutorialInfo::GetEventTutorialStageSetMast(const std::string& eventId) const
{
    return _eventTutorialStageSetRows.find(eventId);
}
