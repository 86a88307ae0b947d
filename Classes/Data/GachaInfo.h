#pragma once
// Lotteries: the gacha master tables, the open line-ups the server sends (asked at most once
// every ten minutes), the last multi-draw, and the player's box and spotlight progress.

#include "Core/RapidJsonConfig.h"
#include "Data/BoxGachaPlayerData.h"
#include "Data/GachaLineupData.h"
#include "Data/GachaSerialData.h"
#include "Data/GroupedMastMap.h"
#include "Data/SpotlightGachaPlayerData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class BoxGachaBonusRewardMast;
class BoxGachaLineupMast;
class SpotlightGachaLineupMast;
class StartGachaLineupMast;
class GachaMast;

class GachaInfo
{
  public:
    using BoxGachaBonusRewardList = GroupedMastMap<int, BoxGachaBonusRewardMast>::List;
    using BoxGachaLineupList = GroupedMastMap<int, BoxGachaLineupMast>::List;
    using SpotlightGachaLineupList = GroupedMastMap<int, SpotlightGachaLineupMast>::List;
    using StartGachaLineupList = GroupedMastMap<int, StartGachaLineupMast>::List;
    using GachaLineupDataList = std::vector<std::unique_ptr<GachaLineupData>>;
    using GachaSerialDataList = std::vector<std::unique_ptr<GachaSerialData>>;
    using BoxGachaDataList = std::vector<std::unique_ptr<BoxGachaPlayerData>>;
    using SpotlightGachaDataList = std::vector<std::unique_ptr<SpotlightGachaPlayerData>>;

    /// Display slots of open event and spotlight gachas.
    enum EventGachaType : int {
        EVENT_GACHA_NONE = 0,
        EVENT_GACHA_A = 1,
        EVENT_GACHA_B = 2,
        EVENT_GACHA_C = 3,
        SPOTLIGHT_GACHA_OTHER = 5,
        SPOTLIGHT_GACHA_FIRST = 6,
        SPOTLIGHT_GACHA_SECOND = 7,
        SPOTLIGHT_GACHA_LAST = 14,
    };
    /// How long a fetched line-up is reused, ms.
    static constexpr int64_t LINEUP_CACHE_MS = 600'000;

    /// The holder the game manager owns.
    static GachaInfo* getInstance();
    GachaInfo();
    virtual ~GachaInfo();

    /// The current box gacha (the open gacha of kind 11 the gacha window shows); -1 at start.
    virtual int getBoxGachaId() const { return _boxGachaId; }
    virtual void setBoxGachaId(int value) { _boxGachaId = value; }
    /// The bonus reward of the last box draw; 0 when none.
    virtual int getBoxGachaRewardCommodityId() const { return _boxRewardCommodityId; }
    virtual void setBoxGachaRewardCommodityId(int value) { _boxRewardCommodityId = value; }
    virtual int getBoxGachaRewardParamId() const { return _boxRewardParamId; }
    virtual void setBoxGachaRewardParamId(int value) { _boxRewardParamId = value; }
    virtual int getBoxGachaRewardAmount() const { return _boxRewardAmount; }
    virtual void setBoxGachaRewardAmount(int value) { _boxRewardAmount = value; }

    // --- Master tables ---

    void clearAllMaster();
    /// Adds the rows of "MastGacha"; the first row of an id stays.
    void AddGachaMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastBoxGachaBonusReward" to their key's list, in arrival order.
    void AddBoxGachaBonusRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastBoxGachaLineup" to their key's list, in arrival order.
    void AddBoxGachaLineupMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastSpotlightGachaLineup" to their key's list, in arrival order.
    void AddSpotlightGachaLineupMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastStartGachaLineup" to their key's list, in arrival order.
    void AddStartGachaLineupMastFromJson(const rapidjson::Value& masterData);

    /// The row of an id, or null (owned by the holder until it clears).
    [[nodiscard]] const GachaMast* GetGachaMast(int gachaId) const;
    [[nodiscard]] const BoxGachaBonusRewardList* GetBoxGachaBonusRewardMast(int gachaId) const;
    [[nodiscard]] const BoxGachaLineupList* GetBoxGachaLineupMast(int gachaId) const;
    [[nodiscard]] const SpotlightGachaLineupList* GetSpotlightGachaLineupMast(int gachaId) const;
    [[nodiscard]] const StartGachaLineupList* GetStartGachaLineupMast(int gachaId) const;

    // --- Line-ups and open gachas ---

    /// Runs the callback at once while the last fetch is at most ten minutes old; otherwise asks the
    /// server and runs it when the reply has been handled. Only an accepted reply counts as a fetch.
    void reqGetGachaLineup(const std::function<void()>& callback);
    /// Unix ms of the last accepted line-up fetch; 0 before the first.
    [[nodiscard]] int64_t getGachaLineupFetchTime() const { return _lineupFetchTime; }
    /// 0 makes the next reqGetGachaLineup ask the server (a draw changes what is left to draw).
    void setGachaLineupFetchTime(int64_t timeMs) { _lineupFetchTime = timeMs; }
    /// Whether the last single draw's reply said the spotlight line-up had nothing left.
    [[nodiscard]] bool isSpotlightGachaEmpty() const { return _spotlightGachaEmpty; }
    void setSpotlightGachaEmpty(bool empty) { _spotlightGachaEmpty = empty; }
    /// Appends a line-up built from the values (times in Unix ms); the rows are copied.
    void addGachaLineup(const int& gachaId, const int& gachaType, const int64_t& beginDate,
                        const int64_t& endDate, const int64_t& expirationDate,
                        const std::vector<GachaLineupMast>& lineup);
    void clearGachaLineupList();
    [[nodiscard]] const GachaLineupDataList& getGachaLineupDataList() const { return _lineups; }
    /// Reader of the line-up reply: replaces the line-ups by the elements of "lineupList" whose gacha
    /// has a master row of a listed kind, grouped by that kind in the order 4, 6, 1, 2, 11, 3, 5.
    /// A reply without the array changes nothing; false then.
    bool setGachaLineupListFromJson(const rapidjson::Value& reply);
    /// Whether setGachaLineupListFromJson would take the reply; changes nothing.
    [[nodiscard]] bool canSetGachaLineupListFromJson(const rapidjson::Value& reply) const;

    /// The first line-up of an id, or null.
    [[nodiscard]] const GachaLineupData* getGachaLineupData(const int& gachaId) const;
    /// In the first line-up of an id, the row of a character, or null.
    [[nodiscard]] const GachaLineupMast* getGachaLineupMast(const int& gachaId, const int& pomuId) const;
    /// True when a line-up of the id has begin < now < end.
    [[nodiscard]] bool isGachaActive(const int& gachaId) const;
    /// True for id 0, else isGachaActive.
    [[nodiscard]] bool isGachaValid(const int& gachaId) const;
    /// The open gacha of a kind begun last (the first in the list among equal begins); -1 when none.
    [[nodiscard]] int getActiveGachaID(const int& gachaType) const;
    [[nodiscard]] bool isOpenBeginnerGacha() const;
    /// The id of the n-th open event gacha (from 0, ids descending); -1 when there are n or fewer.
    [[nodiscard]] int getEventGachaId(const int& n) const;
    /// The display slot 1, 2 or 3 of an open event gacha; 0 for any other.
    [[nodiscard]] int getEventGachaType(const int& gachaId) const;
    /// 6 for the first open spotlight gacha (ids descending), 7 for the second, 5 for any other.
    [[nodiscard]] int getSpotlightGachaType(const int& gachaId) const;
    /// For slots 6 to 14, the open spotlight gacha at position slot - 6 (ids descending); else -1.
    [[nodiscard]] int getSpotlightGachaId(const int& slot) const;

    // --- Multi-draw results ---

    void clearGachaSerialDataList();
    void addGachaSerialData(const int& resultIndex, const int& myPomuIndex, const int& level,
                            const int& pomuId, const int& skillLevel, const bool& boostTargetFlag);
    [[nodiscard]] const GachaSerialDataList& getGachaSerialDataList() const { return _serials; }
    /// Reader of the multi-draw replies: replaces the results by the elements of "gachaResultList";
    /// a reply without the array changes nothing (false).
    bool setGachaSerialDataListFromJson(const rapidjson::Value& reply);
    /// Whether setGachaSerialDataListFromJson would take the reply; changes nothing.
    [[nodiscard]] bool canSetGachaSerialDataListFromJson(const rapidjson::Value& reply) const;

    // --- Box gacha ---

    /// The box's progress, created empty when absent.
    [[nodiscard]] const BoxGachaDataList& getBoxGachaDataList(const int& boxGachaId);
    /// Sets the last entry of that order, or appends one.
    void addBoxGachaData(const int& boxGachaId, const int& pomuId, const int& order, const int& status);
    /// The first entry of an order, or null.
    [[nodiscard]] BoxGachaPlayerData* getBoxGachaData(const int& boxGachaId, const int& order) const;
    /// Every entry with that order and character whose status differs takes the status.
    void updateBoxGachaData(const int& boxGachaId, const int& pomuId, const int& order, const int& status);
    /// Adds every line-up master row of the box, in master order, as not drawn.
    void makePlayBoxGacha(const int& boxGachaId);
    /// True when the current box has an entry not drawn yet.
    [[nodiscard]] bool isPlayBoxGacha() const;
    /// For the current box: total entries and those not drawn; both untouched when it has no list.
    void getBoxGachaCount(int& left, int& total) const;
    /// The character of the box's line-up master row of an order; -1 when none.
    [[nodiscard]] int getPomuIdFromOrder(const int& boxGachaId, const int& order) const;
    void clearBoxGachaDataList();
    void setBoxGachaBonusReward(const int& commodityId, const int& paramId, const int& amount);
    void clearBoxGachaBonusReward();
    /// Reader of the full player data: replaces the box progress by "boxGachaPlayerDataList" and the
    /// spotlight progress by "spotlightGachaPlayerDataList", each only when its array is there. Both are
    /// looked over first: when either is malformed nothing changes (false).
    bool setGachaPlayerDataFromJson(const rapidjson::Value& reply);
    /// Whether setGachaPlayerDataFromJson would take the reply; changes nothing.
    [[nodiscard]] bool canSetGachaPlayerDataFromJson(const rapidjson::Value& reply) const;
    /// Reader of the box draw reply: each element of "bonusRewardList" sets the bonus reward; a malformed
    /// list (a negative amount among its faults) changes nothing.
    void setBoxGachaBonusRewardFromJson(const rapidjson::Value& reply);
    /// Whether the reply's "bonusRewardList" is absent or well formed; changes nothing.
    [[nodiscard]] bool canSetBoxGachaBonusRewardFromJson(const rapidjson::Value& reply) const;

    // --- Spotlight gacha ---

    /// The gacha's progress, created empty when absent.
    [[nodiscard]] const SpotlightGachaDataList& getSpotlightGachaDataList(const int& gachaId);
    /// Sets the last entry of that number, or appends one.
    void addSpotlightGachaData(const int& gachaId, const int& pomuId, const int& number, const int& status);
    /// The first entry of a character, or null.
    [[nodiscard]] SpotlightGachaPlayerData* getSpotlightGachaData(const int& gachaId,
                                                                  const int& pomuId) const;
    /// The first entry with that number and character whose status differs takes the status.
    void updateSpotlightGachaData(const int& gachaId, const int& pomuId, const int& number,
                                  const int& status);
    /// A new list of the entries not earned yet, in list order (borrowed from the holder).
    [[nodiscard]] std::vector<SpotlightGachaPlayerData*>
    getNotEarnedSpotlightGachaDataList(const int& gachaId) const;
    [[nodiscard]] int getNotEarnedCountOfSpotlightGacha(const int& gachaId) const;
    /// The spotlight line-up master row of the gacha and character, or null.
    [[nodiscard]] const SpotlightGachaLineupMast* getSpotlightGachaLineupMast(const int& gachaId,
                                                                              const int& pomuId) const;
    void clearSpotlightGachaDataList();

  private:
    // Open line-ups of a kind, ids descending.
    [[nodiscard]] std::vector<const GachaLineupData*> getOrderedActiveGachaList(int gachaType) const;

    std::map<int, std::unique_ptr<GachaMast>> _gachas;
    GroupedMastMap<int, BoxGachaBonusRewardMast> _boxGachaBonusRewardRows;
    GroupedMastMap<int, BoxGachaLineupMast> _boxGachaLineupRows;
    GroupedMastMap<int, SpotlightGachaLineupMast> _spotlightGachaLineupRows;
    GroupedMastMap<int, StartGachaLineupMast> _startGachaLineupRows;

    GachaLineupDataList _lineups;
    int64_t _lineupFetchTime = 0;
    bool _spotlightGachaEmpty = false;
    GachaSerialDataList _serials;
    std::map<int, BoxGachaDataList> _boxes;
    int _boxGachaId = -1;
    int _boxRewardCommodityId = 0;
    int _boxRewardParamId = 0;
    int _boxRewardAmount = 0;
    std::map<int, SpotlightGachaDataList> _spotlights;
};
