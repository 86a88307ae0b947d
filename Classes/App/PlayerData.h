#pragma once
// My player's record: identity, currencies and their reserves, stamina and
// dinner tickets with their recoveries, items, stage progress, characters and
// companions, decks, missions, unlock keys, link state and the score of a piece.
// Rebuilt from every full player-data reply (`set`); times are Unix ms of the
// server-corrected clock, remaining times whole seconds.

#include "Data/DailyMissionData.h"
#include "App/MyPomuData.h"
#include "App/PlayerAreaMissionData.h"
#include "Data/PlayerMapUnlockKeyData.h"
#include "App/PlayerPomuData.h"
#include "App/PlayerStageData.h"
#include "App/PlayerTrialStageData.h"
#include "App/PomuDeckData.h"
#include "Core/RapidJsonConfig.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class PlayerData
{
  public:
    /// Most clovers (stamina) held by recovery.
    static constexpr int CLOVER_MAX = 5;
    /// Seconds one clover takes to recover.
    static constexpr int CLOVER_RECOVERY_SECONDS = 900;
    /// Most dinner tickets held by recovery, and the seconds one takes.
    static constexpr int DINNER_TICKET_MAX = 5;
    static constexpr int DINNER_TICKET_RECOVERY_SECONDS = 900;
    /// Most of one item held.
    static constexpr int ITEM_MAX = 99;
    /// Saved companion decks.
    static constexpr int POMU_DECK_NUM = 3;
    /// A piece's score when I do not own the character, and the companion average without companions.
    static constexpr int UNOWNED_POMU_SCORE = 50;
    /// Unlock keys that open a map.
    static constexpr int MAP_UNLOCK_KEY_NUM = 3;
    /// The item-gain answers of checkGetItemResultCode.
    static constexpr int GET_ITEM_OK = 22;
    static constexpr int GET_ITEM_OVERFLOW = 26;
    /// Link kinds.
    static constexpr int CONNECT_NONE = 0;
    static constexpr int CONNECT_GOOGLE = 2;
    static constexpr int CONNECT_APPLE = 3;

    PlayerData() = default;
    virtual ~PlayerData() = default;

    /// Rebuilds the record from a full player-data object (keys in docs/server-protocol.md);
    /// missing keys give the defaults of a new player.
    void set(const rapidjson::Value& playerData);
    /// Back to a new player's record.
    void clear() { *this = PlayerData(); }

    // --- identity ---

    [[nodiscard]] const std::string& getPlayerId() const { return _playerId; }
    void setPlayerId(const std::string& playerId) { _playerId = playerId; }
    [[nodiscard]] const std::string& getUserName() const { return _userName; }
    void setUserName(const std::string& name) { _userName = name; }
    [[nodiscard]] const std::string& getFriendCode() const { return _friendCode; }
    void setFriendCode(const std::string& friendCode) { _friendCode = friendCode; }
    /// My companion slot count ("myPomuCount"): 1 at first, 2 from map 3, 3 from map 5.
    [[nodiscard]] int getMyPomuCount() const { return _myPomuCount; }
    void setMyPomuCount(int count) { _myPomuCount = count; }
    /// Raises the companion slots on reaching map 3 (to 2) or map 5 (to 3); never lowers them.
    void expandMyPomuCount(int mapId);
    /// The remembered link kind: CONNECT_GOOGLE, CONNECT_APPLE, else none.
    [[nodiscard]] int getAccountLinkType() const { return _connectType; }
    void setAccountLinkType(int type) { _connectType = type; }
    [[nodiscard]] int getBillingStatus() const { return _billingStatus; }
    [[nodiscard]] int getTotalLoginDays() const { return _totalLoginDays; }
    void setTotalLoginDays(int days) { _totalLoginDays = days; }
    [[nodiscard]] int getTitleId() const { return _titleId; }
    void setTitleId(int id) { _titleId = id; }
    [[nodiscard]] int getPictureId() const { return _pictureId; }
    void setPictureId(int id) { _pictureId = id; }
    [[nodiscard]] int getPictureIdFlg() const { return _pictureIdFlg; }
    void setPictureIdFlg(int flag) { _pictureIdFlg = flag; }
    /// My earned title ids and profile picture ids, in stored order.
    [[nodiscard]] const std::vector<int>& getTitleIdList() const { return _titleIds; }
    [[nodiscard]] const std::vector<int>& getProfilePictureIdList() const { return _pictureIds; }

    // --- link state ---

    /// Recomputes the link kind: Google when signed in, else Apple while the "applelinking" marker exists,
    /// else none.
    int checkConnectState();
    /// "GOOGLE", "APPLE" or "NONE" for the remembered kind.
    [[nodiscard]] std::string getConnectTypeString() const;
    /// The sign-in token of the remembered kind; empty without one.
    [[nodiscard]] std::string getConnectToken() const;
    /// Signs out of Google when signed in and removes the "applelinking" marker; the kind becomes none.
    void logoutAllConnect();
    /// Ends the remembered kind's sign-in only; the kind becomes none.
    void logoutCurrentConnect();
    /// The one-byte marker files of a link in progress, in the writable directory.
    static void setLinkingFlag();
    static void clearLinkingFlag();
    static void setUnlinkingFlag();
    static void clearUnlinkingFlag();
    static void setApplelinkingFlag();
    [[nodiscard]] static bool isLinkingFlag();
    [[nodiscard]] static bool isUnlinkingFlag();
    [[nodiscard]] static bool isApplelinkingFlag();

    // --- currencies ---

    /// Total rubies, and its paid and free parts.
    [[nodiscard]] int getRuby() const { return _ruby; }
    [[nodiscard]] int getPaidRuby() const { return _paidRuby; }
    [[nodiscard]] int getFreeRuby() const { return _freeRuby; }
    void setRuby(int total) { _ruby = total; }
    void setRuby(int total, int paid, int free);
    void setPaidRuby(int paid) { _paidRuby = paid; }
    void setFreeRuby(int free) { _freeRuby = free; }
    [[nodiscard]] int getCoin() const { return _coin; }
    void setCoin(int coin) { _coin = coin; }
    /// Commodity 503's own counter.
    [[nodiscard]] int getGachaPoint() const { return _gachaPoint; }
    void setGachaPoint(int points) { _gachaPoint = points; }
    /// Amounts held back for a purchase in preparation; headers show owned minus reserved.
    [[nodiscard]] int getReservedRuby() const { return _reservedRuby; }
    void setReservedRuby(int rubies) { _reservedRuby = rubies; }
    [[nodiscard]] int getReservedCoin() const { return _reservedCoin; }
    void setReservedCoin(int coins) { _reservedCoin = coins; }
    /// Both reserves back to 0, then the two item-cancel currency events.
    void clearResurvedCurrency();
    /// Coins an overtake earned, applied by reflectOvertakeResultUpdatedResources.
    void setOvertakeResultCoin(int coins) { _overtakeCoin = coins; }
    /// Adds the remembered overtake coins to my coins and sends the coin update event.
    void reflectOvertakeResultUpdatedResources();
    /// Adds a reward to my local balance: 101 clovers (capped at CLOVER_MAX), 502 total and paid rubies,
    /// 512 total and free rubies, 511 coins, 503 its counter, the items 301-304, 401-403, 2101 and 2200
    /// only while they stay at ITEM_MAX or less; other ids change nothing.
    void addCommodity(int commodityId, int amount);
    /// Adds what a character at its maximum skill level is worth: rubies by the price of commodity 10
    /// when its deliverFlag is 2, else coins by the price of commodity 20; sends the currency event.
    void addGachaCurrency(int pomuId);
    /// GET_ITEM_OK when the gain fits, GET_ITEM_OVERFLOW when it would pass a holding limit or a timed
    /// unlimited period of the same kind still runs.
    [[nodiscard]] int checkGetItemResultCode(const int& commodityId, const int& amount) const;
    /// 1 when several of the commodity may be claimed in one pass, else 0.
    [[nodiscard]] static int checkMultiGetItem(int commodityId);

    // --- stamina and dinner tickets ---

    [[nodiscard]] int getClover() const { return _clover; }
    void setClover(int clover) { _clover = clover; }
    /// When the next clover recovers (Unix ms).
    void setNextCloverRecoveryTime(int64_t ms) { _nextCloverRecoveryTime = ms; }
    /// Seconds until the next clover recovers; 0 when CLOVER_MAX or more are held.
    [[nodiscard]] int getRemainingTimeBeforeRecoveryClover() const;
    /// Sets the next recovery that many seconds from now.
    void setRemainingTimeBeforeRecoveryClover(int seconds);
    /// Applies every clover recovery due by now; true when the count changed.
    bool checkRecoveryClover();
    /// True while timed unlimited clovers run.
    [[nodiscard]] bool isCloverUnlimited() const;
    [[nodiscard]] int getRemainingUnlimitedCloverTime() const;
    /// Stores "unlimitedCloverEndTime" of a reply when present.
    void setUnlimitedCloverEndTime(const rapidjson::Value& reply);
    void setUnlimitedCloverEndTime(int64_t ms) { _unlimitedCloverEndTime = ms; }

    [[nodiscard]] int getDinnerTicket() const { return _dinnerTicket; }
    void setDinnerTicket(int tickets) { _dinnerTicket = tickets; }
    void setNextDinnerTicketRecoveryTime(int64_t ms) { _nextDinnerTicketRecoveryTime = ms; }
    [[nodiscard]] int getRemainingTimeBeforeRecoveryDinnerTicket() const;
    bool checkRecoveryDinnerTicket();
    [[nodiscard]] bool isDinnerTicketUnlimited() const;
    [[nodiscard]] int getRemainingUnlimitedDinnerTicketTime() const;
    void setUnlimitedDinnerTicketEndTime(int64_t ms) { _unlimitedDinnerTicketEndTime = ms; }

    // --- items ---

    /// How many of an item I hold; 0 without an entry.
    [[nodiscard]] int getItemNum(int commodityId) const;
    void setItemNum(int commodityId, int count) { _items[commodityId] = count; }
    /// One fewer, never below 0.
    void decrementItemNum(int commodityId);
    /// Skip tickets offered (1 or more: the stage dialog shows the skip button).
    [[nodiscard]] int getSkipTicketFlag() const { return _skipTicketFlag; }
    void setSkipTicketFlag(int flag) { _skipTicketFlag = flag; }
    /// Active skill points in play, 0 to 100.
    [[nodiscard]] int getActiveSkillPoint() const { return _activeSkillPoint; }
    void setActiveSkillPoint(int points);
    /// Set while an event map window or a play on an event map exists.
    [[nodiscard]] uint8_t getEventMapFlag() const { return _eventMapFlag; }
    void setEventMapFlag(uint8_t flag) { _eventMapFlag = flag; }

    // --- maps and stages ---

    /// True when my highest unlocked map id is at least `mapId`.
    [[nodiscard]] bool isUnlockedMap(int mapId) const { return _unlockedMapId >= mapId; }
    [[nodiscard]] int getUnlockedMapId() const { return _unlockedMapId; }
    void setUnlockedMapId(int mapId)
    {
        _unlockedMapId = mapId;
        updateStageId();
    }
    /// The last unlocked map of the normal world map (1 at start).
    [[nodiscard]] int getLastUnlockedNormalMapId() const { return _lastUnlockedNormalMapId; }
    void setLastUnlockedNormalMapId(int mapId) { _lastUnlockedNormalMapId = mapId; }
    /// The map I stand on (1 at creation).
    [[nodiscard]] int getCurrentMapId() const { return _currentMapId; }
    void setCurrentMapId(int mapId) { _currentMapId = mapId; }

    /// The highest normal stage I have cleared (0 for none), and the stage I progress to.
    [[nodiscard]] int getClearedStageId() const { return _clearedStageId; }
    [[nodiscard]] int getProgressStageId() const { return _progressStageId; }
    /// The highest stage id among my records with a flag (0 for none).
    [[nodiscard]] int getLastClearedStageId() const;
    /// My progress stage, as the friend summaries name a player's stage.
    [[nodiscard]] int getStageId() const { return _progressStageId; }
    /// The stage after `stageId` on the normal map, or `stageId` when it is the last.
    [[nodiscard]] int getNextStageId(int stageId) const;
    /// Recomputes cleared and progress stage from my stage records and unlocked maps: the progress is
    /// the stage after the cleared one when its map is unlocked, else the cleared one (1 at the start).
    void updateStageId();
    [[nodiscard]] bool isClearedStage(int stageId) const { return stageId <= _clearedStageId; }
    [[nodiscard]] bool isUnlockedStage(int stageId) const { return stageId <= _progressStageId; }

    /// My record of a stage (owned by my player data), or null.
    [[nodiscard]] const PlayerStageData* getPlayerStageData(int stageId) const;
    /// My record of a stage with at least one flag, or null.
    [[nodiscard]] const PlayerStageData* getPlayerClearedStageData(int stageId) const;
    /// Stores or replaces my record of a stage.
    void setPlayerStageData(const PlayerStageData& record)
    {
        _stages[record.stageId] = record;
        updateStageId();
    }
    /// My stages (of one map, or of every map with mapId 0) whose flag count is at least `minimum`.
    [[nodiscard]] int getFlagCount(int mapId, int minimum) const;
    [[nodiscard]] int getFlagCount(int minimum) const { return getFlagCount(0, minimum); }
    /// Every stage of the map has a flag (3+), a great flag (4+) or a rainbow flag (5); false for a map
    /// without stages.
    [[nodiscard]] bool isFlagCompleted(int mapId) const { return isMapCompletedAt(mapId, 3); }
    [[nodiscard]] bool isGreatFlagCompleted(int mapId) const { return isMapCompletedAt(mapId, 4); }
    [[nodiscard]] bool isRainbowFlagCompleted(int mapId) const { return isMapCompletedAt(mapId, 5); }

    /// My trial stages; the trial's map and the one before.
    [[nodiscard]] int getTrialMapId() const { return _trialMapId; }
    [[nodiscard]] int getOldTrialMapId() const { return _oldTrialMapId; }
    /// The position (1-based) of a stage in my trial; 0 when it is none of them.
    [[nodiscard]] int getTrialPlayerStageNo(int stageId) const;
    void setTrialStages(int trialMapId, int oldTrialMapId, const std::vector<PlayerTrialStageData>& stages);
    /// My trial-stage records, by number ascending.
    [[nodiscard]] const std::vector<PlayerTrialStageData>& getTrialStages() const { return _trialStages; }
    /// Set while a friend's stage lies on a bridge between maps.
    [[nodiscard]] int getOnBridgeFlag() const { return _onBridgeFlag; }

    // --- characters ---

    /// My record of a character (owned by my player data), or null when I do not own it.
    [[nodiscard]] const PlayerPomuData* getPlayerPomuData(int pomuId) const;
    /// Adds or replaces my record of a character.
    void setPlayerPomuData(const PlayerPomuData& data) { _pomus[data.pomuId] = data; }
    /// My records by pomu id, in their stored order.
    [[nodiscard]] const std::map<int, PlayerPomuData>& getPlayerPomuDataMap() const { return _pomus; }
    /// Adds a drawn character from one draw-result element, or updates my record of it.
    void addPlayerPomuData(const rapidjson::Value& row);
    /// My record of the index-th companion, or null past the companions.
    [[nodiscard]] const PlayerPomuData* getPlayerPomuDataByIndex(int index) const;
    /// My record with the lowest pomu id, or null when I own none.
    [[nodiscard]] const PlayerPomuData* getPlayerPomuMinIdData() const;
    /// My records, highest level score first (ties by ascending pomu id).
    [[nodiscard]] std::vector<const PlayerPomuData*> getPomuListOrderedByScoreDesc() const;
    [[nodiscard]] size_t getPlayerPomuCount() const { return _pomus.size(); }
    /// Raises a character's skill level by one.
    void incrementPomuSkillLevel(int pomuId);
    /// Links every character record to the skill rows the character holder has now (its master was replaced).
    void linkPomuSkillMast();
    [[nodiscard]] bool isPomuSkillLevelMax(int pomuId) const;
    /// Coins the next level-up of a character costs; 0 when none is possible.
    [[nodiscard]] int getPomuLevelupCoin(int pomuId) const;
    /// I own the character and it is below its maximum level.
    [[nodiscard]] bool isPomuLevelupAble(int pomuId) const;
    [[nodiscard]] bool isPomuLevelupAbleAtCurrentCoin(int pomuId) const;
    /// True when one of my characters is above level 1.
    [[nodiscard]] bool hasLevelUppedPomu() const;

    /// My companion set.
    [[nodiscard]] MyPomuData& getMyPomuData() { return _myPomuData; }
    [[nodiscard]] const MyPomuData& getMyPomuData() const { return _myPomuData; }
    /// Chooses the companions: slot i takes my record of the i-th id, empty for 0, not mine or a repeat.
    void setMyPomuData(const std::vector<int>& pomuIds);
    /// Sends the companion line-up ("/pomu/setMyPomu"); my records change only once the server has taken
    /// it: the reply rebuilds them (applySetMyPomuReply), then the completion runs. A failed request leaves
    /// every record as it was and runs no completion.
    void setMyPomuDataToServer(const std::vector<int>& pomuIds, int backgroundId,
                               const std::function<void()>& completion, bool showLoading);
    /// Rebuilds my characters, companions and decks from an accepted "/pomu/setMyPomu" reply.
    void applySetMyPomuReply(const rapidjson::Value& reply);
    [[nodiscard]] bool isMyPomu(int pomuId) const;
    /// The first companion's pomu id, or 0 (no character).
    [[nodiscard]] int getFirstMyPomuId() const;
    /// Sum and average of my companions' level scores; UNOWNED_POMU_SCORE without companions.
    [[nodiscard]] int getSumMyPomuScore() const;
    [[nodiscard]] int getAvgMyPomuScore() const;
    /// A saved deck (owned by my player data), or null.
    [[nodiscard]] const PomuDeckData* getPomuDeckData(int index) const;
    /// Replaces one deck from a "pomuDeckList" row ("deckNo", "myPomuIdList", "backgroundId").
    void setPomuDeckData(const rapidjson::Value& row);

    /// My featured character, whose pieces score double ("ScoreUpPomuId"); -1 or 0 for none.
    void setFeaturedPomuId(int pomuId) { _featuredPomuId = pomuId; }
    [[nodiscard]] int getFeaturedPomuId() const { return _featuredPomuId; }
    [[nodiscard]] bool isScoreUpPomuId(int pomuId) const { return pomuId > 0 && pomuId == _featuredPomuId; }
    /// Rebuilds the festival score-up list from the running festival's boost rows.
    void updateFestScoreUpPomuIdList();
    [[nodiscard]] bool isFestScoreUpPomuId(int pomuId) const;
    /// True when the running board-game event boosts the character.
    [[nodiscard]] bool isSugorokuScoreUpPomuId(int pomuId) const;

    /// The level score of a character's piece: base + (level - 1) * growth + bonus; 50 when not owned.
    [[nodiscard]] int getPomuScoreWithoutScoreUp(int pomuId) const;
    /// The score of a piece: the level score; with `applyBoost` raised by the boost of the map being
    /// played (event area, board game: boostRate percent; festival: doubled) and doubled for my featured
    /// character. 50 when not owned.
    [[nodiscard]] int getPomuScore(int pomuId, bool applyBoost) const;
    /// getPomuScore with boosts, times the score-up factor of the owner's character's skill.
    [[nodiscard]] int getScoreUpSkillAppliedPomuScore(int pomuId, int skillOwnerPomuId) const;

    // --- gacha, missions, keys, sharing, rolling, activity ---

    [[nodiscard]] int getPlayerGachaCount(int gachaId) const;
    void setPlayerGachaCount(int gachaId, int count) { _gachaCounts[gachaId] = count; }

    /// Both daily mission records: the normal map's, and the dinner map's (map kind 3).
    [[nodiscard]] const DailyMissionData& getDailyMissionData(bool dinner = false) const
    {
        return dinner ? _dinnerDailyMission : _dailyMission;
    }
    void setDailyMissionData(const DailyMissionData& data, bool dinner = false);
    /// My record of an area mission, or null.
    [[nodiscard]] const PlayerAreaMissionData* getAreaMissionData(int areaMissionId) const;
    void setAreaMissionData(const PlayerAreaMissionData& data) { _areaMissions[data.areaMissionId] = data; }
    /// Every area mission of the area I have a record of is received (at least one record).
    [[nodiscard]] bool isAreaMissionComplete(int areaId) const;
    /// An area mission of the area is achieved but not received.
    [[nodiscard]] bool hasUnreceiveClearAreaMission(int areaId) const;
    /// Advances the area's closing mission (mission type 9100) by `count`.
    void checkAndSetClearLastAreaMission(int areaId, int count);

    /// My unlock keys for a map (owned by my player data), in arrival order.
    [[nodiscard]] std::vector<const PlayerMapUnlockKeyData*> getMapUnlockKey(int mapId) const;
    [[nodiscard]] int getMapUnlockKeyCount(int mapId) const;
    void addMapUnlockKey(const PlayerMapUnlockKeyData& key) { _mapUnlockKeys.push_back(key); }
    void deleteMapUnlockKeyByMapId(int mapId);
    [[nodiscard]] bool isMapUnlockKeyCompleted(int mapId) const
    {
        return getMapUnlockKeyCount(mapId) >= MAP_UNLOCK_KEY_NUM;
    }

    /// Sharing rewards again from "nextShareEnableTime" on.
    [[nodiscard]] bool isNextShareEnable() const;
    void setNextShareEnableTime(int64_t ms) { _nextShareEnableTime = ms; }
    /// Seconds until the rolling lottery recovers ("NextRollingRecoveryTime"); 0 or less when due.
    [[nodiscard]] int getRemainingTimeBeforeRecoveryRolling() const;
    void setNextRollingRecoveryTime(int64_t ms) { _nextRollingRecoveryTime = ms; }

    /// The character activity in progress and its tickets.
    [[nodiscard]] int getPomuActivityId() const { return _pomuActivityId; }
    void setPomuActivityId(int activityId) { _pomuActivityId = activityId; }
    /// Draws in a row of the single-draw gacha flow, sent with each single draw.
    [[nodiscard]] int getGachaConsecutiveCount() const { return _gachaConsecutiveCount; }
    void setGachaConsecutiveCount(int count) { _gachaConsecutiveCount = count; }
    /// Gacha points the last draw added (already in getGachaPoint).
    [[nodiscard]] int getAddGachaPoint() const { return _addGachaPoint; }
    void setAddGachaPoint(int points) { _addGachaPoint = points; }
    /// Rubies given back for characters already at their maximum by the last ten or box draw, with that
    /// draw's gacha and whether it was paid at the sale price.
    [[nodiscard]] int getReturnRuby() const { return _returnRuby; }
    void setReturnRuby(int rubies) { _returnRuby = rubies; }
    [[nodiscard]] int getReturnRubyGachaId() const { return _returnRubyGachaId; }
    [[nodiscard]] bool getReturnRubyDiscount() const { return _returnRubyDiscount; }
    void setReturnRuby(int rubies, int gachaId, bool discount)
    {
        _returnRuby = rubies;
        _returnRubyGachaId = gachaId;
        _returnRubyDiscount = discount;
    }
    [[nodiscard]] int getTicketCount() const { return _ticketCount; }
    void setTicketCount(int count) { _ticketCount = count; }
    [[nodiscard]] int64_t getPomuActivityExpireDate() const { return _pomuActivityExpireDate; }
    void setPomuActivityExpireDate(int64_t date) { _pomuActivityExpireDate = date; }

  private:
    [[nodiscard]] bool isMapCompletedAt(int mapId, int minimum) const;
    [[nodiscard]] int applyBoost(int pomuId, int score) const;
    void readCharacters(const rapidjson::Value& reply);

    std::string _playerId;
    std::string _userName;
    std::string _friendCode;
    int _myPomuCount = 0;
    int _connectType = CONNECT_NONE;
    int _billingStatus = 0;
    int _totalLoginDays = 0;
    int _titleId = 0;
    int _pictureId = 0;
    int _pictureIdFlg = 0;
    std::vector<int> _titleIds;
    std::vector<int> _pictureIds;

    int _ruby = 0;
    int _paidRuby = 0;
    int _freeRuby = 0;
    int _coin = 0;
    int _gachaPoint = 0;
    int _reservedRuby = 0;
    int _reservedCoin = 0;
    int _overtakeCoin = 0;

    int _clover = 0;
    int64_t _nextCloverRecoveryTime = 0;
    int64_t _unlimitedCloverEndTime = 0;
    int _dinnerTicket = 0;
    int64_t _nextDinnerTicketRecoveryTime = 0;
    int64_t _unlimitedDinnerTicketEndTime = 0;

    std::map<int, int> _items;
    int _skipTicketFlag = 0;
    int _activeSkillPoint = 0;
    uint8_t _eventMapFlag = 0;

    int _unlockedMapId = 1;
    int _lastUnlockedNormalMapId = 1;
    int _currentMapId = 1;
    int _clearedStageId = 0;
    int _progressStageId = 1;
    std::map<int, PlayerStageData> _stages;
    int _trialMapId = 0;
    int _oldTrialMapId = 0;
    std::vector<PlayerTrialStageData> _trialStages;
    int _onBridgeFlag = 0;

    std::map<int, PlayerPomuData> _pomus;
    MyPomuData _myPomuData;
    std::vector<PomuDeckData> _decks;
    int _featuredPomuId = 0;
    std::vector<int> _festScoreUpPomuIds;

    std::map<int, int> _gachaCounts;
    DailyMissionData _dailyMission;
    DailyMissionData _dinnerDailyMission;
    std::map<int, PlayerAreaMissionData> _areaMissions;
    std::vector<PlayerMapUnlockKeyData> _mapUnlockKeys;
    int64_t _nextShareEnableTime = 0;
    int64_t _nextRollingRecoveryTime = 0;
    int _pomuActivityId = 0;
    int _gachaConsecutiveCount = 0;
    int _addGachaPoint = 0;
    int _returnRuby = 0;
    int _returnRubyGachaId = 0;
    bool _returnRubyDiscount = false;
    int _ticketCount = 0;
    int64_t _pomuActivityExpireDate = 0;
};
