#pragma once
// The board-game event: its master tables and my board state as far as the rest of the game asks about it.

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/SugorokuData.h"
#include "Data/SugorokuPointRankingData.h"

#include <memory>
#include <string>
#include <vector>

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

    /// The commodity of a die.
    static constexpr int DICE_COMMODITY_ID = 7000;

    /// The holder the game manager owns; null while no game manager exists.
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

    /// The event's board map row with that id, or null.
    [[nodiscard]] const EventSugorokuBoardMapMast* getSugorokuBoardMapMast(const std::string& eventId,
                                                                           int boardMapId) const;
    /// The first board map, in ascending id, that opens later than the event: the board's latter half; null
    /// when every board opens with the event. Leaves the event's stored list in ascending board map id.
    const EventSugorokuBoardMapMast* getLatterHalfSugorokuBoardMapMast(const std::string& eventId);

    /// My board state (owned by the holder).
    [[nodiscard]] SugorokuData& getSugorokuData() { return _data; }
    [[nodiscard]] const SugorokuData& getSugorokuData() const { return _data; }
    /// The dice I hold: the amounts of my held items of commodity 7000.
    [[nodiscard]] int getDiceNum() const;
    /// My block's stop stage waits to be played.
    [[nodiscard]] bool isBlockTypeStopStage() const { return _data.getStopStageStatus() == 1; }
    /// Reader of the board-game info reply: the board state (absent keys 0, or -1 where the turn's results
    /// have none) and the pending rewards, held items and friends, each list replaced; sends
    /// "event_UpdateSugorokuItem". False, with nothing changed, when the reply is malformed.
    bool setSugorokuInfoFromJson(const rapidjson::Value& reply);

    void addSugorokuPointRankingData(const std::string& playerId, int sugorokuLap, int rank);
    /// The first lap-ranking entry of the player, or null.
    [[nodiscard]] const SugorokuPointRankingData*
    getSugorokuPointRankingData(const std::string& playerId) const;
    [[nodiscard]] const std::vector<std::unique_ptr<SugorokuPointRankingData>>&
    getSugorokuPointRankingDataList() const
    {
        return _ranking;
    }
    void clearSugorokuPointRankingDataList();
    /// Reader of the lap ranking reply ("sugorokuPointRankingList"); false, with nothing changed, when
    /// malformed.
    bool setSugorokuPointRankingFromJson(const rapidjson::Value& reply);

    /// The board state's numbers back to 0 and the lap ranking deleted.
    void clearAllData();

    /// On while the board-game map plays the stop stage of my block; stage lookups then use the event stages.
    void setStopStageMode(bool on) { _stopStageMode = on; }
    /// Set while a purchase made in the board-game puzzle waits to be sent once the map is back.
    void setPendingBuyCommodity(bool on) { _pendingBuyCommodity = on; }
    [[nodiscard]] bool isPendingBuyCommodity() const { return _pendingBuyCommodity; }
    [[nodiscard]] bool isStopStageMode() const { return _stopStageMode; }
    /// Set when the stop stage's continue offer was answered with its skip; a stage dialog being built
    /// clears it.
    void setStageSkipRequest(bool on) { _stageSkipRequest = on; }
    [[nodiscard]] bool isStageSkipRequest() const { return _stageSkipRequest; }

  private:
    GroupedMastMap<std::string, EventSugorokuBoardMapMast> _eventSugorokuBoardMapRows;
    GroupedMastMap<int, EventSugorokuBoardBlockMast> _eventSugorokuBoardBlockRows;
    GroupedMastMap<std::string, EventSugorokuStageMast> _eventSugorokuStageRows;
    GroupedMastMap<int, EventSugorokuBonusStageMast> _eventSugorokuBonusStageRows;
    GroupedMastMap<std::string, EventSugorokuBoostPomuMast> _eventSugorokuBoostPomuRows;
    GroupedMastMap<std::string, EventSugorokuItemExchangeCoinMast> _eventSugorokuItemExchangeCoinRows;
    SugorokuData _data;
    std::vector<std::unique_ptr<SugorokuPointRankingData>> _ranking;
    bool _stopStageMode = false;
    bool _pendingBuyCommodity = false;
    bool _stageSkipRequest = false;
};
