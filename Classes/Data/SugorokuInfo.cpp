#include "Data/SugorokuInfo.h"

#include "App/GameManager.h"
#include "Master/EventSugorokuBoardBlockMast.h"
#include "Master/EventSugorokuBoardMapMast.h"
#include "Master/EventSugorokuBonusStageMast.h"
#include "Master/EventSugorokuBoostPomuMast.h"
#include "Master/EventSugorokuItemExchangeCoinMast.h"
#include "Master/EventSugorokuStageMast.h"

SugorokuInfo* SugorokuInfo::getInstance()
{
    return GameManager::getInstance()->getSugorokuInfo();
}

SugorokuInfo::SugorokuInfo() = default;
SugorokuInfo::~SugorokuInfo() = default;

void SugorokuInfo::clearAllMaster()
{
    _eventSugorokuBoardMapRows.clear();
    _eventSugorokuBoardBlockRows.clear();
    _eventSugorokuStageRows.clear();
    _eventSugorokuBonusStageRows.clear();
    _eventSugorokuBoostPomuRows.clear();
    _eventSugorokuItemExchangeCoinRows.clear();
}

void SugorokuInfo::AddEventSugorokuBoardMapMastFromJson(const rapidjson::Value& masterData)
{
    EventSugorokuBoardMapMast::make(masterData, [this](EventSugorokuBoardMapMast* row) {
        _eventSugorokuBoardMapRows.add(row->eventId, row);
    });
}

void SugorokuInfo::AddEventSugorokuBoardBlockMastFromJson(const rapidjson::Value& masterData)
{
    EventSugorokuBoardBlockMast::make(masterData, [this](EventSugorokuBoardBlockMast* row) {
        _eventSugorokuBoardBlockRows.add(row->boardMapId, row);
    });
}

void SugorokuInfo::AddEventSugorokuStageMastFromJson(const rapidjson::Value& masterData)
{
    EventSugorokuStageMast::make(
        masterData, [this](EventSugorokuStageMast* row) { _eventSugorokuStageRows.add(row->eventId, row); });
}

void SugorokuInfo::AddEventSugorokuBonusStageMastFromJson(const rapidjson::Value& masterData)
{
    EventSugorokuBonusStageMast::make(masterData, [this](EventSugorokuBonusStageMast* row) {
        _eventSugorokuBonusStageRows.add(row->boardMapId, row);
    });
}

void SugorokuInfo::AddEventSugorokuBoostPomuMastFromJson(const rapidjson::Value& masterData)
{
    EventSugorokuBoostPomuMast::make(masterData, [this](EventSugorokuBoostPomuMast* row) {
        _eventSugorokuBoostPomuRows.add(row->eventId, row);
    });
}

void SugorokuInfo::AddEventSugorokuItemExchangeCoinMastFromJson(const rapidjson::Value& masterData)
{
    EventSugorokuItemExchangeCoinMast::make(masterData, [this](EventSugorokuItemExchangeCoinMast* row) {
        _eventSugorokuItemExchangeCoinRows.add(row->eventId, row);
    });
}

const SugorokuInfo::EventSugorokuBoardMapList*
SugorokuInfo::GetEventSugorokuBoardMapMast(const std::string& eventId) const
{
    return _eventSugorokuBoardMapRows.find(eventId);
}

const SugorokuInfo::EventSugorokuBoardBlockList*
SugorokuInfo::GetEventSugorokuBoardBlockMast(int boardMapId) const
{
    return _eventSugorokuBoardBlockRows.find(boardMapId);
}

const SugorokuInfo::EventSugorokuStageList*
SugorokuInfo::GetEventSugorokuStageMast(const std::string& eventId) const
{
    return _eventSugorokuStageRows.find(eventId);
}

const SugorokuInfo::EventSugorokuBonusStageList*
SugorokuInfo::GetEventSugorokuBonusStageMast(int boardMapId) const
{
    return _eventSugorokuBonusStageRows.find(boardMapId);
}

const SugorokuInfo::EventSugorokuBoostPomuList*
SugorokuInfo::GetEventSugorokuBoostPomuMast(const std::string& eventId) const
{
    return _eventSugorokuBoostPomuRows.find(eventId);
}

const SugorokuInfo::EventSugorokuItemExchangeCoinList*
SugorokuInfo::GetEventSugorokuItemExchangeCoinMast(const std::string& eventId) const
{
    return _eventSugorokuItemExchangeCoinRows.find(eventId);
}
