#pragma once
// The board-game event: its master tables and my board state as far as the rest of the game asks about it.

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"

#include <string>

class EventSugorokuBoardBlockMast;
class EventSugorokuBoardMapMast;
class EventSugorokuBonusStageMast;
class EventSugorokuBoostPomuMast;
class EventSugorokuItemExchangeCoinMast;
class EventSugorokuStageMast;

class SugorokuInfo
{
  public:
    using EventSugorokuBoardMapList = GroupedMastMap<std::string, EventSugorokuBoardMapMast>::List;
    using EventSugorokuBoardBlockList = GroupedMastMap<int, EventSugorokuBoardBlockMast>::List;
    using EventSugorokuStageList = GroupedMastMap<std::string, EventSugorokuStageMast>::List;
    using EventSugorokuBonusStageList = GroupedMastMap<int, EventSugorokuBonusStageMast>::List;
    using EventSugorokuBoostPomuList = GroupedMastMap<std::string, EventSugorokuBoostPomuMast>::List;
    using EventSugorokuItemExchangeCoinList =
        GroupedMastMap<std::string, EventSugorokuItemExchangeCoinMast>::List;

    /// The holder the game manager owns.
    static SugorokuInfo* getInstance();
    SugorokuInfo();
    virtual ~SugorokuInfo();

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastEventSugorokuBoardMap" to their key's list, in arrival order.
    void AddEventSugorokuBoardMapMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventSugorokuBoardBlock" to their key's list, in arrival order.
    void AddEventSugorokuBoardBlockMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventSugorokuStage" to their key's list, in arrival order.
    void AddEventSugorokuStageMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventSugorokuBonusStage" to their key's list, in arrival order.
    void AddEventSugorokuBonusStageMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventSugorokuBoostPomu" to their key's list, in arrival order.
    void AddEventSugorokuBoostPomuMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventSugorokuItemExchangeCoin" to their key's list, in arrival order.
    void AddEventSugorokuItemExchangeCoinMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const EventSugorokuBoardMapList*
    GetEventSugorokuBoardMapMast(const std::string& eventId) const;
    [[nodiscard]] const EventSugorokuBoardBlockList* GetEventSugorokuBoardBlockMast(int boardMapId) const;
    [[nodiscard]] const EventSugorokuStageList* GetEventSugorokuStageMast(const std::string& eventId) const;
    [[nodiscard]] const EventSugorokuBonusStageList* GetEventSugorokuBonusStageMast(int boardMapId) const;
    [[nodiscard]] const EventSugorokuBoostPomuList*
    GetEventSugorokuBoostPomuMast(const std::string& eventId) const;
    [[nodiscard]] const EventSugorokuItemExchangeCoinList*
    GetEventSugorokuItemExchangeCoinMast(const std::string& eventId) const;

    /// On while the board-game map plays the stop stage of my block; stage lookups then use the event stages.
    void setStopStageMode(bool on) { _stopStageMode = on; }
    [[nodiscard]] bool isStopStageMode() const { return _stopStageMode; }

  private:
    GroupedMastMap<std::string, EventSugorokuBoardMapMast> _eventSugorokuBoardMapRows;
    GroupedMastMap<int, EventSugorokuBoardBlockMast> _eventSugorokuBoardBlockRows;
    GroupedMastMap<std::string, EventSugorokuStageMast> _eventSugorokuStageRows;
    GroupedMastMap<int, EventSugorokuBonusStageMast> _eventSugorokuBonusStageRows;
    GroupedMastMap<std::string, EventSugorokuBoostPomuMast> _eventSugorokuBoostPomuRows;
    GroupedMastMap<std::string, EventSugorokuItemExchangeCoinMast> _eventSugorokuItemExchangeCoinRows;
    bool _stopStageMode = false;
};
