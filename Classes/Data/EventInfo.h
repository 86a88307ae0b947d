#pragma once
// Timed events: the event master tables, the player's event records and which event of a kind runs now;
// rewards and points, areas and missions, the short events that come as numbered periods, the festival,
// and the item-use and drum-party rankings.

#include "Core/AudioManager.h"
#include "Core/RapidJsonConfig.h"
#include "Data/DrumPartyRankingData.h"
#include "Data/EventAllAreaMissionData.h"
#include "Data/EventData.h"
#include "Data/EventRainbowFlagData.h"
#include "Data/FestData.h"
#include "Data/FestPointRankingData.h"
#include "Data/FriendData.h"
#include "Data/GiftCloverNpcExtInfo.h"
#include "Data/GroupedMastMap.h"
#include "Data/MapPouchData.h"
#include "Data/MapPouchGetData.h"
#include "Data/MapPouchStageData.h"
#include "Data/OfferWallEventData.h"
#include "Data/RewardData.h"
#include "Data/UniqueMastMap.h"
#include "Data/UseItemCntRankingData.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class AreaMissionMast;
class EventAllAreaMissionGroupOpenMast;
class EventAllAreaMissionMast;
class EventAreaBoostPomuMast;
class EventAreaMissionMast;
class EventAreaOpenMast;
class EventCollabPomuMast;
class EventDrumPartyRankingRewardMast;
class EventFesBoostPomuMast;
class EventFesDetailMast;
class EventFesRankingRewardMast;
class EventItemUseRankingRewardMast;
class EventMast;
class EventNpcMast;
class EventRewardMast;

class EventInfo
{
  public:
    using EventAreaOpenList = GroupedMastMap<std::string, EventAreaOpenMast>::List;
    using EventRewardList = GroupedMastMap<std::string, EventRewardMast>::List;
    using EventAllAreaMissionGroupOpenList =
        GroupedMastMap<std::string, EventAllAreaMissionGroupOpenMast>::List;
    using EventFesDetailList = GroupedMastMap<std::string, EventFesDetailMast>::List;
    using EventFesBoostPomuList = GroupedMastMap<std::string, EventFesBoostPomuMast>::List;
    using EventFesRankingRewardList = GroupedMastMap<std::string, EventFesRankingRewardMast>::List;
    using EventItemUseRankingRewardList = GroupedMastMap<std::string, EventItemUseRankingRewardMast>::List;
    using EventDrumPartyRankingRewardList =
        GroupedMastMap<std::string, EventDrumPartyRankingRewardMast>::List;
    using EventCollabPomuList = GroupedMastMap<std::string, EventCollabPomuMast>::List;
    using EventNpcList = GroupedMastMap<std::string, EventNpcMast>::List;
    using EventAreaBoostPomuList = GroupedMastMap<std::string, EventAreaBoostPomuMast>::List;
    using EventDataList = std::vector<std::unique_ptr<EventData>>;

    /// A sub id of an event. Lookups by sub id and by kind both take an event id and a number, so the sub id
    /// travels in its own type and a kind can never be taken for a sub id.
    struct SubId
    {
        explicit SubId(int value) : value(value) {}
        int value;
    };

    /// The commodity that stands for event points.
    static constexpr int EVENT_POINT_COMMODITY_ID = 270001;
    /// Event points stay below this.
    static constexpr int EVENT_POINT_LIMIT = 1000;
    /// The largest balloon bonus.
    static constexpr int MAX_SCORE_BONUS_POINT = 2400;
    /// Item-gain result codes of the event point check.
    static constexpr int GET_ITEM_RESULT_OK = 22;
    static constexpr int GET_ITEM_RESULT_FULL = 26;
    static constexpr int GET_ITEM_RESULT_NOT_EVENT_POINT = 30;
    /// Festival status: no festival record, not entered, entered, aggregating, ended.
    static constexpr int FEST_STATUS_NONE = 0;
    static constexpr int FEST_STATUS_NOT_ENTERED = 1;
    static constexpr int FEST_STATUS_ENTERED = 2;
    static constexpr int FEST_STATUS_AGGREGATE = 3;
    static constexpr int FEST_STATUS_END = 4;
    /// The term id the festival answers when no term runs.
    static constexpr int FEST_TERM_NONE = 4;

    /// The holder the game manager owns.
    static EventInfo* getInstance();
    EventInfo();
    virtual ~EventInfo();
    /// Set by the map's event buttons when an event has a reward to collect; the map clears it.
    [[nodiscard]] virtual bool getEventListBtnEffectFlg() const { return _eventListBtnEffectFlg; }
    virtual void setEventListBtnEffectFlg(bool value) { _eventListBtnEffectFlg = value; }
    /// Set by the server client from "greeAdsRewardFlg".
    [[nodiscard]] virtual bool getGreeAdsRewardFlg() const { return _greeAdsRewardFlg; }
    virtual void setGreeAdsRewardFlg(bool value) { _greeAdsRewardFlg = value; }
    /// The rainbow-flag challenge reply's "lotteryFlag".
    [[nodiscard]] virtual bool getLotteryFlag() const { return _lotteryFlag; }
    virtual void setLotteryFlag(bool value) { _lotteryFlag = value; }
    /// The map-pouch reply's "settingFlag".
    [[nodiscard]] virtual bool getSettingFlag() const { return _settingFlag; }
    virtual void setSettingFlag(bool value) { _settingFlag = value; }
    /// Minutes of a festival term's aggregation (30 until the server says otherwise).
    [[nodiscard]] virtual int getFestAggregateTime() const { return _festAggregateTime; }
    /// Minutes of the festival's reward time (1440 until the server says otherwise).
    [[nodiscard]] virtual int getFestRewardTime() const { return _festRewardTime; }
    /// My festival rank before and after the last stage result.
    [[nodiscard]] virtual int getFestPreRank() const { return _festPreRank; }
    [[nodiscard]] virtual int getFestNowRank() const { return _festNowRank; }

    // --- Master tables ---

    /// Deletes every row of the fourteen event tables.
    void clearAllMaster();
    /// Adds the rows of every event table of a "masterData" object, table by table.
    void addAllMaster(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEvent"; the first row of an event id stays.
    void AddEventMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventAreaMission"; the first row of a key stays.
    void AddEventAreaMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventAllAreaMission"; the first row of a key stays.
    void AddEventAllAreaMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventAreaOpen" to their key's list, in arrival order.
    void AddEventAreaOpenMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventReward" to their key's list, in arrival order.
    void AddEventRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventAllAreaMissionGroupOpen" to their key's list, in arrival order.
    void AddEventAllAreaMissionGroupOpenMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventFesDetail" to their key's list, in arrival order.
    void AddEventFesDetailMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventFesBoostPomu" to their key's list, in arrival order.
    void AddEventFesBoostPomuMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventFesRankingReward" to their key's list, in arrival order.
    void AddEventFesRankingRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventItemUseRankingReward" to their key's list, in arrival order.
    void AddEventItemUseRankingRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventDrumPartyRankingReward" to their key's list, in arrival order.
    void AddEventDrumPartyRankingRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventCollabPomu" to their key's list, in arrival order.
    void AddEventCollabPomuMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventNpc" to their key's list, in arrival order.
    void AddEventNpcMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventAreaBoostPomu" to their key's list, in arrival order.
    void AddEventAreaBoostPomuMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const EventMast* GetEventMast(std::string eventId) const;
    [[nodiscard]] const EventAreaMissionMast* GetEventAreaMissionMast(int eventAreaMissionId) const;
    [[nodiscard]] const EventAllAreaMissionMast* GetEventAllAreaMissionMast(int eventAllAreaMissionId) const;
    [[nodiscard]] const EventAreaOpenList* GetEventAreaOpenMast(std::string eventId) const;
    [[nodiscard]] const EventRewardList* GetEventRewardMast(std::string eventId) const;
    [[nodiscard]] const EventAllAreaMissionGroupOpenList*
    GetEventAllAreaMissionGroupOpenMast(std::string eventId) const;
    [[nodiscard]] const EventFesDetailList* GetEventFesDetailMast(std::string eventId) const;
    [[nodiscard]] const EventFesBoostPomuList* GetEventFesBoostPomuMast(std::string eventId) const;
    [[nodiscard]] const EventFesRankingRewardList* GetEventFesRankingRewardMast(std::string eventId) const;
    [[nodiscard]] const EventItemUseRankingRewardList*
    GetEventItemUseRankingRewardMast(std::string eventId) const;
    [[nodiscard]] const EventDrumPartyRankingRewardList*
    GetEventDrumPartyRankingRewardMast(std::string eventId) const;
    [[nodiscard]] const EventCollabPomuList* GetEventCollabPomuMast(std::string eventId) const;
    [[nodiscard]] const EventNpcList* GetEventNpcMast(std::string eventId) const;
    [[nodiscard]] const EventAreaBoostPomuList* GetEventAreaBoostPomuMast(std::string eventId) const;
    /// The first NPC row of the event with that "npcId", or null.
    [[nodiscard]] const EventNpcMast* getEventNpcMast(const std::string& eventId, int npcId) const;

    // --- Event records ---

    /// Overwrites the event's record of the same sub id, or appends a new record; times in Unix ms.
    void addEventData(const std::string& eventId, const int& eventSubId, const int& type,
                      const int64_t& startDate, const int64_t& endDate, const int& reOpenFlag,
                      const int& eventButtonFlag, const int& point, const int& maxPoint,
                      const bool& festRankingRewardNoticeFlag,
                      const std::vector<EventData::AlreadyGetIndex>& alreadyGetIndexList,
                      const std::vector<EventData::ExtInfo>& extInfoList, const int& dispOrder,
                      const int& aggregateTime);
    /// The event's records in arrival order, or null.
    [[nodiscard]] const EventDataList* getEventData(const std::string& eventId) const;
    /// Every event's records, by event id (the order the holder keeps them in).
    [[nodiscard]] const std::map<std::string, EventDataList>& getAllEventData() const { return _eventData; }
    /// The first record of the event with that sub id, or null.
    [[nodiscard]] const EventData* getEventData(const std::string& eventId, SubId eventSubId) const;
    /// The first record of the event with that kind, or null.
    [[nodiscard]] const EventData* getEventData(const std::string& eventId, const int& type) const;
    /// The first record of a kind running now (start <= now <= end, end + one day with `extraDay`), walking
    /// the events in id order, or null.
    [[nodiscard]] const EventData* getActiveEventData(const int& type, bool extraDay) const;
    /// The running serial-count record that applies to a stage, or null: stages 1 to 20 and stages already
    /// cleared on the play's map kind never take part; stage 0 skips the stage tests.
    [[nodiscard]] const EventData* getActiveEventSerialCountData(const int& stageId) const;
    /// The running drum-party record that applies to a stage, by the same tests.
    [[nodiscard]] const EventData* getActiveEventDrumPartyData(const int& stageId) const;
    /// Deletes every record.
    void clearEventDataList();
    /// Reader of every reply with "eventList": replaces all records, queues the gift-clover NPCs of kind-28
    /// records and applies the administrator festival information. A reply without the array changes
    /// nothing; false, with nothing changed, when the array is malformed.
    bool setEventListFromJson(const rapidjson::Value& reply);
    /// Whether setEventListFromJson would take the reply; changes nothing.
    [[nodiscard]] bool canSetEventListFromJson(const rapidjson::Value& reply) const;

    /// The event has a dojo record.
    [[nodiscard]] bool isDojo(const std::string& eventId) const;
    /// The event's reward-distribution record has points above 0.
    [[nodiscard]] bool isRewardDistributed(const std::string& eventId) const;
    /// A continue campaign runs and the last played stage's map id is above 1.
    [[nodiscard]] bool isEventContinuePeriod() const;
    /// The map and puzzle music of the three events with music of their own; both 0 and false for any other.
    bool getEventBgm(AudioManager::BGM& mapBgm, AudioManager::BGM& puzzleBgm, const std::string& eventId,
                     bool flag) const;

    /// Appends a gift-clover NPC to the queue.
    void addGiftCloverNpcExtInfo(std::string& eventId, int necId);
    /// Takes the first queued NPC off the queue; an empty record when the queue is empty.
    [[nodiscard]] GiftCloverNpcExtInfo getGiftCloverNpcExtInfo();
    void clearGiftCloverNpcExtInfo();
    /// Whether a gift-clover NPC waits in the queue.
    [[nodiscard]] bool hasGiftCloverNpcExtInfo() const { return !_giftCloverNpcQueue.empty(); }

    // --- Rewards and points ---

    /// The event's reward rows in master order, or null.
    [[nodiscard]] const EventRewardList* getEventRewardMastList(const std::string& eventId) const;
    /// The rows of one sub-event, by "needPoint" ascending, equal ones in master order.
    [[nodiscard]] std::vector<const EventRewardMast*> getEventRewardMastList(const std::string& eventId,
                                                                             const int& eventSubId) const;
    /// The first row of a sub-event with that reward box and index, or null.
    [[nodiscard]] const EventRewardMast* getEventRewardMast(const std::string& eventId, const int& eventSubId,
                                                            const int& rewardBoxId, const int& index) const;
    /// The rows of a sub-event's reward box, in master order.
    [[nodiscard]] std::vector<const EventRewardMast*>
    getEventRewardMastFromRewardBoxId(const std::string& eventId, const int& eventSubId,
                                      const int& rewardBoxId) const;
    /// The rows of the box the clear campaign hands out, in master order.
    [[nodiscard]] std::vector<const EventRewardMast*> getClearCpEventRewardMast(const std::string& eventId,
                                                                                const int& eventSubId,
                                                                                const int& rewardBoxId) const;
    /// Whether a record of the sub-event has the reward in its received list.
    [[nodiscard]] bool isAlreadyRewardItem(const std::string& eventId, const int& eventSubId,
                                           const int& rewardBoxId, const int& index) const;
    /// Marks a reward received in every record of the sub-event (after a successful claim).
    void addAlreadyRewardItem(const std::string& eventId, const int& eventSubId, const int& rewardBoxId,
                              const int& index);
    /// Whether the point record has received as many rewards of the box as the sub-event's box holds.
    [[nodiscard]] bool isRewardBoxComplete(const std::string& eventId, const int& eventSubId,
                                           const int& rewardBoxId) const;
    /// Whether the records together have received as many rewards as the event has rows.
    [[nodiscard]] bool isEventComplete(const std::string& eventId) const;
    /// Whether a reward is reached by the points and not received yet.
    [[nodiscard]] bool isExistGetItem(const std::string& eventId) const;
    /// The event has a point-event record.
    [[nodiscard]] bool isPointEvent(const std::string& eventId) const;
    /// The commodity stands for event points.
    [[nodiscard]] bool isEventPointCommodityId(const std::string& eventId, const int& commodityId) const;
    /// 30 when the gain is no event-point case, else 22 while the points stay below 1000, 26 otherwise.
    [[nodiscard]] int checkGetEventPointResultCode(const std::string& eventId, const int& commodityId,
                                                   const int& amount) const;

    /// Adds a clear-campaign reward to the entry of the same commodity and parameter, or appends one.
    void addClearCpEventRewardData(const int& commodityId, const int& paramId, const int& amount);
    /// The clear-campaign entry, or null.
    [[nodiscard]] const RewardData* getClearCpEventRewardData(const int& commodityId,
                                                              const int& paramId) const;
    [[nodiscard]] const std::vector<std::unique_ptr<RewardData>>& getClearCpEventRewardList() const
    {
        return _clearCpEventRewards;
    }
    void clearClearCpEventRewardList();
    /// Reader of the normal stage results: "eventRewardList" replaces the clear-campaign rewards (empty when
    /// absent); false, with nothing changed, when it is malformed.
    bool setClearCpEventRewardListFromJson(const rapidjson::Value& reply);
    /// Whether setClearCpEventRewardListFromJson would take the reply; changes nothing.
    [[nodiscard]] bool canSetClearCpEventRewardListFromJson(const rapidjson::Value& reply) const;

    // --- Areas and missions ---

    /// The first area-open row of the sub-event, or null.
    [[nodiscard]] const EventAreaOpenMast* getEventAreaOpenMast(const std::string& eventId,
                                                                const int& eventSubId) const;
    /// Over every event, the first area-open row of the map, or null.
    [[nodiscard]] const EventAreaOpenMast* getEventAreaOpenMastWithMapId(const int& mapId) const;
    /// The flags won in the event's first area; `total` gets its stage count.
    int getFlagClearNum(int& total, const std::string& eventId) const;

    /// The event's boost characters selectable now, in master order.
    [[nodiscard]] std::vector<const EventAreaBoostPomuMast*>
    getEventAreaBoostPomuMast(const std::string& eventId, bool latterHalf) const;
    /// The character's row among them, or null.
    [[nodiscard]] const EventAreaBoostPomuMast*
    getEventAreaBoostPomuMast(const int& pomuId, const std::string& eventId, bool latterHalf) const;
    /// The character's row for the play's last event, whose latter half the event stages tell.
    [[nodiscard]] const EventAreaBoostPomuMast* getEventAreaBoostPomuMast(const int& pomuId) const;
    /// A boost row of display order 1 to 3.
    [[nodiscard]] bool isEventAreaBoostPomuMaxScore(const EventAreaBoostPomuMast* row) const;

    /// Creates or sets my progress of an area mission; a just-achieved one with a row goes to the ticker.
    void addEventAreaMissionData(const int& missionId, const int& currentCount, const int& isReceivedReward,
                                 const int& isJustAchieved);
    [[nodiscard]] const EventAllAreaMissionData* getEventAreaMissionData(const int& missionId) const;
    /// The same, for the claims that mark it received.
    [[nodiscard]] EventAllAreaMissionData* getEventAreaMissionData(const int& missionId)
    {
        return const_cast<EventAllAreaMissionData*>(std::as_const(*this).getEventAreaMissionData(missionId));
    }
    /// The area missions the mission dialog lists for the sub-event's area: one open step per chain.
    [[nodiscard]] std::vector<const EventAreaMissionMast*>
    getEventAreaMissionMast(const std::string& eventId, const int& eventSubId) const;
    /// Every area mission of the sub-event's area, in mission id order.
    [[nodiscard]] std::vector<const EventAreaMissionMast*>
    getEventAreaMissionMast_all(const std::string& eventId, const int& eventSubId) const;
    /// Every area mission of a map, in mission id order.
    [[nodiscard]] std::vector<const EventAreaMissionMast*>
    getEventAreaMissionMastFromMapId(const int& mapId) const;
    /// Raises the count-completions mission of the sub-event's area by the rewards just claimed.
    void addAreaMissionCompleteCount(const std::string& eventId, const int& eventSubId, const int& amount);
    /// Whether an achieved, unclaimed mission waits in the area of the event's record of that kind.
    [[nodiscard]] bool isExistAreaMissionReward(const std::string& eventId, const int& type) const;
    /// Whether every listed mission of that area is claimed (false for an area without missions).
    [[nodiscard]] bool isAreaMissionComplete(const std::string& eventId, const int& type) const;
    /// Rebuilds the area-mission cache from the event area missions of a map and returns its rows.
    std::vector<const AreaMissionMast*> getEventAreaMission(const int& areaMapId);

    /// Whether the all-area mission group is open now (until one day after its sub-event ends).
    [[nodiscard]] bool isEventAllAreaMissionGroup(const std::string& eventId, const int& group) const;
    void addEventAllAreaMissionData(const int& missionId, const int& currentCount,
                                    const int& isReceivedReward, const int& isJustAchieved);
    [[nodiscard]] const EventAllAreaMissionData* getEventAllAreaMissionData(const int& missionId) const;
    /// The all-area missions the dialog lists: one open step per chain of the open groups.
    [[nodiscard]] std::vector<const EventAllAreaMissionMast*>
    getEventAllAreaMissionMast(const std::string& eventId) const;
    /// Every all-area mission of an open group, in mission id order.
    [[nodiscard]] std::vector<const EventAllAreaMissionMast*>
    getEventAllAreaMissionMast_all(const std::string& eventId) const;
    /// Raises the count-completions mission of an open group.
    void addAllAreaMissionCompleteCount(const std::string& eventId, const int& group, const int& amount);
    /// Whether an achieved, unclaimed all-area mission of an open group waits.
    [[nodiscard]] bool isExistAllAreaMissionReward(const std::string& eventId) const;
    /// Whether the collaboration mission is achieved.
    [[nodiscard]] bool isCollabMissionClear() const;
    /// Readers of "eventAreaMissionProgress" and "eventAllAreaMissionProgress": records are updated in place;
    /// false, with nothing changed, when the array is malformed.
    bool addEventAreaMissionProgressFromJson(const rapidjson::Value& reply);
    bool addEventAllAreaMissionProgressFromJson(const rapidjson::Value& reply);

    // --- Rainbow flag, map pouch, offerwall ---

    /// Updates the period of that sequence, or appends one; times in Unix ms.
    void addEventRainbowFlagData(const int64_t& seq, const int64_t& startDate, const int64_t& endDate,
                                 const int& stageCnt);
    void clearEventRainbowFlagDataList();
    /// The first period running now (both bounds included), or null.
    [[nodiscard]] const EventRainbowFlagData* getRainbowFlagEventData() const;
    /// The first period starting later than `event`, or null.
    [[nodiscard]] const EventRainbowFlagData*
    getNextRainbowFlagEventData(const EventRainbowFlagData* event) const;
    /// Holds the one challenge stage.
    void addEventRainbowFlagChallengeData(const int& stageId, const bool& clearFlag);
    void clearEventRainbowFlagChallengeDataList();
    [[nodiscard]] bool isRainbowFlagChallengeStage(const int& stageId) const;
    /// Stage id to its cleared flag.
    [[nodiscard]] const std::map<int, bool>& getRainbowFlagChallengeDataList() const
    {
        return _rainbowFlagChallenge;
    }
    /// The challenge stage, 0 when none.
    [[nodiscard]] int getRainbowFlagChallengeStageId() const;
    /// Fetches the challenge stage of the running period once per period; `callback` runs once it is known.
    void reqRainbowChallengeStageInfo(std::function<void()> callback);
    /// The next reqRainbowChallengeStageInfo asks the server again (the title screen calls it).
    void clearData();
    /// Reader of the challenge reply ("lotteryFlag", "rainbowFlagStageList"); false, with nothing changed,
    /// when it is malformed.
    bool setRainbowChallengeStageInfoFromJson(const rapidjson::Value& reply);
    /// Reader of "rainbowFlagEventList": replaces the periods; false, with nothing changed, when malformed.
    bool setRainbowFlagEventListFromJson(const rapidjson::Value& reply);

    void addMapPouchData(const int64_t& seq, const int& eventType, const int64_t& startDate,
                         const int64_t& endDate, const int64_t& limitDate);
    void clearMapPouchDataList();
    /// The first pouch period running now, or null.
    [[nodiscard]] const MapPouchData* getMapPouchData() const;
    /// The pouch period of that sequence, or null.
    [[nodiscard]] const MapPouchData* getMapPouchData(const int64_t& seq) const;
    void addMapPouchStageData(const int64_t& seq, const int& stageId, const int64_t& limitDate,
                              const bool& receivedFlag, const std::vector<RewardData>& rewards);
    void clearMapPouchStageDataList();
    [[nodiscard]] bool isMapPouchStageData(const int& stageId) const;
    [[nodiscard]] const std::map<int, std::unique_ptr<MapPouchStageData>>& getMapPouchStageDataList() const
    {
        return _mapPouchStages;
    }
    [[nodiscard]] const MapPouchStageData* getMapPouchStageData(const int& stageId) const;
    /// The stage's pouch while now is before its limit time, else null.
    [[nodiscard]] const MapPouchStageData* getValidMapPouchStageData(const int& stageId) const;
    /// Fetches the pouch stages of the running pouch period once per period; `callback` runs once they are
    /// known.
    void reqMapPouchStageInfo(std::function<void()> callback);
    void addMapPouchGetData(const int64_t& seq, const int& stageId, const std::vector<RewardData>& rewards);
    [[nodiscard]] const MapPouchGetData* getMapPouchGetData(const int& stageId) const;
    void clearMapPouchGetDataList();
    /// Reader of the pouch reply ("settingFlag", "mapPouchStageList"); false, with nothing changed, when
    /// malformed.
    bool setMapPouchStageInfoFromJson(const rapidjson::Value& reply);
    /// Reader of "mapPouchEventList": replaces the periods; false, with nothing changed, when malformed.
    bool setMapPouchEventListFromJson(const rapidjson::Value& reply);
    /// Reader of the normal stage results' "mapPouchEventInfoList": replaces the handed-out pouch rewards.
    bool setMapPouchGetDataFromJson(const rapidjson::Value& reply);
    /// Whether setMapPouchGetDataFromJson would take the reply; changes nothing.
    [[nodiscard]] bool canSetMapPouchGetDataFromJson(const rapidjson::Value& reply) const;

    void addOfferWallEventData(const int64_t& seq, const int64_t& startDate, const int64_t& endDate);
    void clearOfferWallEventDataList();
    /// The first offerwall period running now, or null.
    [[nodiscard]] const OfferWallEventData* getOfferWallEventData() const;
    [[nodiscard]] bool isOfferWall() const;
    /// Reader of "offerWallEventList": adds or updates periods (they accumulate); false, with nothing
    /// changed, when malformed.
    bool addOfferWallEventListFromJson(const rapidjson::Value& reply);

    // --- Festival ---

    /// The event has a festival record.
    [[nodiscard]] bool isRankingFest(const std::string& eventId) const;
    /// FEST_STATUS_... of the event now.
    [[nodiscard]] int getFestStatus(const std::string& eventId) const;
    /// The term row at position `termNumber` - 1 (the first for numbers up to 0), or null.
    [[nodiscard]] const EventFesDetailMast* getFestDetailMast(const std::string& eventId,
                                                              const int& termNumber) const;
    /// The running term's row, or null.
    [[nodiscard]] const EventFesDetailMast* getCurrentFestDetailMast(const std::string& eventId) const;
    /// The running term's end in Unix ms, 0 when none runs.
    [[nodiscard]] int64_t getCurrentTermEndDate(const std::string& eventId) const;
    /// The running term's id, FEST_TERM_NONE when none runs.
    [[nodiscard]] int getFestTermId(const std::string& eventId) const;
    /// The character of a boost slot of the running festival, 0 when none.
    [[nodiscard]] int getFestPomuBoost(const int& boostId, bool extraDay) const;

    /// I have a term result (the event id is not looked at).
    [[nodiscard]] bool isFestEntry(const std::string& eventId) const;
    /// Updates the result of the term, or appends one keeping the results in term order; returns it.
    FestData* addFestData(const int& fesTermId, const int& fixFlag, const int& myRank);
    [[nodiscard]] const FestData* getFestData(const int& fesTermId) const;
    /// The same, for the map window that empties a term's received rewards once they were shown.
    [[nodiscard]] FestData* getFestData(const int& fesTermId)
    {
        return const_cast<FestData*>(std::as_const(*this).getFestData(fesTermId));
    }
    /// The running term's result; the third term's once no term runs.
    [[nodiscard]] const FestData* getCurrentFestData(const std::string& eventId) const;
    /// My entry in the current term's ranking, or null.
    [[nodiscard]] const FestRankingData* getMyFestRankingData(const std::string& eventId) const;
    [[nodiscard]] const std::vector<std::unique_ptr<FestData>>& getFestDataList() const { return _festData; }
    /// Deletes the festival players and every term result.
    void clearFestRankingData();
    /// Creates the player's summary when absent and sets it.
    void addFestPlayer(const std::string& playerId, const std::string& userName, const int& facebookFlg,
                       const std::string& facebookPictureUrl, const int& pictureId, const int& pictureIdFlg,
                       const int& friendStatus, const int& titleId, const int& totalLoginDays,
                       const int& stageId, const int& stageFlagCount, const int& stageGreatFlagCount,
                       const int& stageRainbowFlagCount, const int& myBackgroundPomuId,
                       const std::vector<int>& myPomuIdList, const int& dinnerStageClearCount,
                       const int& totalChallengeStarCount, const int& deleteAccountFlag);
    [[nodiscard]] const FriendData* getFestPlayer(const std::string& playerId) const;
    [[nodiscard]] FriendData* getFestPlayer(const std::string& playerId)
    {
        return const_cast<FriendData*>(std::as_const(*this).getFestPlayer(playerId));
    }
    /// One addFestPlayer per element of "fesPlayerList".
    void addFestPlayerFromJson(const rapidjson::Value& json);
    /// Updates the entry of the player, or appends one keeping the list in rank order; returns it.
    FestPointRankingData* addFestPointRankingData(const std::string& playerId, const int& rank,
                                                  const int& fesPoint);
    [[nodiscard]] const FestPointRankingData* getFestPointRankingData(const std::string& playerId) const;
    [[nodiscard]] const std::vector<std::unique_ptr<FestPointRankingData>>&
    getFestPointRankingDataList() const
    {
        return _festPointRanking;
    }
    void clearFestPointRankingData();
    void addFestPointRankingGetRewardData(const int& commodityId, const int& paramId, const int& amount);
    [[nodiscard]] const std::vector<std::unique_ptr<RewardData>>& getFestPointRankingGetRewardList() const
    {
        return _festPointRankingRewards;
    }
    void clearFestPointRankingGetRewardData();
    /// The ranking-reward rows of a reward type, term and rank display order, in master order.
    [[nodiscard]] std::vector<const EventFesRankingRewardMast*>
    getFestRankingRewardList(const std::string& eventId, const int& rewardType, const int& fesTermId,
                             const int& rankDispOrder) const;
    /// The lucky-place rewards of a term, in master order.
    [[nodiscard]] std::vector<const EventFesRankingRewardMast*> getFestRankLucky(const std::string& eventId,
                                                                                 const int& fesTermId) const;
    /// The rank set of a festival place (0 from place 100 on) and of a point-ranking place (0 from 21 on).
    [[nodiscard]] static int getFestRankToSet(int place);
    [[nodiscard]] static int getFestPointRankToSet(int place);
    /// The places (first, last) of a rank set; (set, 0) for sets 1 to 3, (0, 0) for no set.
    [[nodiscard]] static std::pair<int, int> getFestRankSet(int set);
    [[nodiscard]] static std::pair<int, int> getFestPointRankSet(int set);
    /// The band of a festival place, (0, 0) outside 1 to 99.
    [[nodiscard]] static std::pair<int, int> getFestRankRange(int place);
    [[nodiscard]] bool isFestRankingRewardNoticeFlag(const std::string& eventId) const;
    /// My rank improved with the last stage result.
    [[nodiscard]] bool isFestRankUp() const;

    /// The balloon bonus of a reply: each value 0 when absent.
    void updateFestScoreBalloonBonus(const rapidjson::Value& json);
    /// The balloon filled to the top: points 2400 and the check time now unless the reply says; count kept.
    void updateFestScoreBalloonBonusMax(const rapidjson::Value& json);
    void clearFestScoreBalloonBonus();
    [[nodiscard]] bool isScoreBonusPoint() const { return _festScoreBonusPoint > 0; }
    [[nodiscard]] int getFestScoreBonusPoint() const { return _festScoreBonusPoint; }
    /// Unix ms.
    [[nodiscard]] int64_t getFestScoreBonusCheckDate() const { return _festScoreBonusCheckDate; }
    [[nodiscard]] int getBalloonBonusCount() const { return _balloonBonusCount; }
    /// The score bonus in percent, its step (0 to 5) and the points into the step, for some points or the
    /// stored.
    [[nodiscard]] static int getFestScoreBonusPercent(int point);
    [[nodiscard]] int getFestScoreBonusPercent() const
    {
        return getFestScoreBonusPercent(_festScoreBonusPoint);
    }
    [[nodiscard]] static int getFestScoreBonusIndex(int point);
    [[nodiscard]] int getFestScoreBonusIndex() const { return getFestScoreBonusIndex(_festScoreBonusPoint); }
    [[nodiscard]] static int getScoreupBonusPartTime(int point);
    [[nodiscard]] int getScoreupBonusPartTime() const
    {
        return getScoreupBonusPartTime(_festScoreBonusPoint);
    }
    /// The length of a step, in the points' units; 0 outside steps 1 to 5.
    [[nodiscard]] static int getScoreupBonusPartMaxTime(int step);

    /// Reader of the festival ranking reply: rebuilds the term results, their rankings and rewards, the point
    /// ranking and its rewards, and the players; sends "event_UpdateFestRanking". False, with nothing
    /// changed, when malformed.
    bool updateFestRankingFromJson(const rapidjson::Value& reply);
    /// Reader of the point ranking reply (the point ranking cleared before); sends
    /// "event_UpdateFestPointRanking".
    bool updateFestPointRankingFromJson(const rapidjson::Value& reply);
    /// Reader of the festival stage result: ranks, the term's ranking, players and the balloon bonus.
    bool updateFestResultFromJson(const rapidjson::Value& reply);
    /// Whether updateFestResultFromJson would take the reply; changes nothing.
    [[nodiscard]] bool canUpdateFestResultFromJson(const rapidjson::Value& reply) const;
    /// Applies an "eventList" element's "adminFesInfo" to a festival's times and term starts.
    void updateAdminFestInfoFromJson(const rapidjson::Value& element);

    // --- Item-use and drum-party rankings ---

    void clearUseItemCntRankingList();
    void addUseItemCntRankingData(const std::string& playerId, const int& rank, const int& useItemCnt);
    /// Rank order; on equal ranks my entry first, then player ids byte-wise.
    void sortUseItemCntRankingList();
    [[nodiscard]] const UseItemCntRankingData* getMyUseItemCntRankingData() const;
    [[nodiscard]] const std::vector<std::unique_ptr<UseItemCntRankingData>>& getUseItemCntRankingList() const
    {
        return _useItemCnt.ranking;
    }
    void clearUseItemCntRankingRewardList();
    void addUseItemCntRankingRewardData(const int& commodityId, const int& paramId, const int& amount);
    [[nodiscard]] const std::vector<std::unique_ptr<RewardData>>& getUseItemCntRankingRewardList() const
    {
        return _useItemCnt.rewards;
    }
    void clearUseItemCntRankingFriendMap();
    /// Creates the player's summary when absent and sets it, as addFestPlayer does.
    void addUseItemCntRankingFriendData(
        const std::string& playerId, const std::string& userName, const int& facebookFlg,
        const std::string& facebookPictureUrl, const int& pictureId, const int& pictureIdFlg,
        const int& friendStatus, const int& titleId, const int& totalLoginDays, const int& stageId,
        const int& stageFlagCount, const int& stageGreatFlagCount, const int& stageRainbowFlagCount,
        const int& myBackgroundPomuId, const std::vector<int>& myPomuIdList, const int& dinnerStageClearCount,
        const int& totalChallengeStarCount, const int& deleteAccountFlag);
    [[nodiscard]] const FriendData* getItemCntRankingFriendData(const std::string& playerId) const;
    /// True from just after the running item-use record's end until its aggregation time has passed.
    [[nodiscard]] bool isUseItemCntRankingAggregateTime() const;
    [[nodiscard]] bool isUseItemCntRankingRewardNoticeFlag(const std::string& eventId) const;
    /// Clears the notice flag of the event's item-use record; 0 without one.
    int clearUseItemCntRankingRewardNoticeFlag(const std::string& eventId);
    /// Reader of "/event/eventItemUseRanking"; false, with nothing changed, when malformed.
    bool setUseItemCntRankingFromJson(const rapidjson::Value& reply);

    void clearDrumPartyRankingList();
    void addDrumPartyRankingData(const std::string& playerId, const int& rank, const int& point);
    void sortDrumPartyRankingList();
    [[nodiscard]] const DrumPartyRankingData* getMyDrumPartyRankingData() const;
    [[nodiscard]] const std::vector<std::unique_ptr<DrumPartyRankingData>>& getDrumPartyRankingList() const
    {
        return _drumParty.ranking;
    }
    void clearDrumPartyRankingRewardList();
    void addDrumPartyRankingRewardData(const int& commodityId, const int& paramId, const int& amount);
    [[nodiscard]] const std::vector<std::unique_ptr<RewardData>>& getDrumPartyRankingRewardList() const
    {
        return _drumParty.rewards;
    }
    void clearDrumPartyRankingFriendMap();
    void addDrumPartyRankingFriendData(const std::string& playerId, const std::string& userName,
                                       const int& facebookFlg, const std::string& facebookPictureUrl,
                                       const int& pictureId, const int& pictureIdFlg, const int& friendStatus,
                                       const int& titleId, const int& totalLoginDays, const int& stageId,
                                       const int& stageFlagCount, const int& stageGreatFlagCount,
                                       const int& stageRainbowFlagCount, const int& myBackgroundPomuId,
                                       const std::vector<int>& myPomuIdList, const int& dinnerStageClearCount,
                                       const int& totalChallengeStarCount, const int& deleteAccountFlag);
    [[nodiscard]] const FriendData* getDrumPartyRankingFriendData(const std::string& playerId) const;
    [[nodiscard]] bool isDrumPartyRankingAggregateTime() const;
    [[nodiscard]] bool isDrumPartyRankingRewardNoticeFlag(const std::string& eventId) const;
    int clearDrumPartyRankingRewardNoticeFlag(const std::string& eventId);
    /// Reader of "/event/eventDrumPartyRanking"; false, with nothing changed, when malformed.
    bool setDrumPartyRankingFromJson(const rapidjson::Value& reply);

  private:
    template <class Entry> struct RankingBoard
    {
        std::vector<std::unique_ptr<Entry>> ranking;
        std::vector<std::unique_ptr<RewardData>> rewards;
        std::map<std::string, std::unique_ptr<FriendData>> players;
    };
    // The running term of a festival: its row and end, or the status that says why none runs.
    struct FestTerm
    {
        int status = FEST_STATUS_NONE;
        const EventFesDetailMast* row = nullptr;
        int64_t endDate = 0;
    };

    [[nodiscard]] EventData* findEventData(const std::string& eventId, int type);
    [[nodiscard]] const EventData* getActiveStageEventData(int type, int stageId) const;
    [[nodiscard]] FestTerm findFestTerm(const std::string& eventId) const;
    [[nodiscard]] bool isRankingAggregateTime(int type) const;
    [[nodiscard]] bool isAllAreaMissionAchievedAndOpen(const std::string& eventId) const;
    void announceMission(const std::string& missionText) const;

    UniqueMastMap<std::string, EventMast> _events;
    UniqueMastMap<int, EventAreaMissionMast> _eventAreaMissionRows;
    UniqueMastMap<int, EventAllAreaMissionMast> _eventAllAreaMissionRows;
    GroupedMastMap<std::string, EventAreaOpenMast> _eventAreaOpenRows;
    GroupedMastMap<std::string, EventRewardMast> _eventRewardRows;
    GroupedMastMap<std::string, EventAllAreaMissionGroupOpenMast> _eventAllAreaMissionGroupOpenRows;
    GroupedMastMap<std::string, EventFesDetailMast> _eventFesDetailRows;
    GroupedMastMap<std::string, EventFesBoostPomuMast> _eventFesBoostPomuRows;
    GroupedMastMap<std::string, EventFesRankingRewardMast> _eventFesRankingRewardRows;
    GroupedMastMap<std::string, EventItemUseRankingRewardMast> _eventItemUseRankingRewardRows;
    GroupedMastMap<std::string, EventDrumPartyRankingRewardMast> _eventDrumPartyRankingRewardRows;
    GroupedMastMap<std::string, EventCollabPomuMast> _eventCollabPomuRows;
    GroupedMastMap<std::string, EventNpcMast> _eventNpcRows;
    GroupedMastMap<std::string, EventAreaBoostPomuMast> _eventAreaBoostPomuRows;

    std::map<std::string, EventDataList> _eventData;
    bool _eventListBtnEffectFlg = false;
    bool _greeAdsRewardFlg = false;
    std::deque<GiftCloverNpcExtInfo> _giftCloverNpcQueue;

    std::vector<std::unique_ptr<RewardData>> _clearCpEventRewards;

    std::map<int, std::unique_ptr<EventAllAreaMissionData>> _eventAreaMissionData;
    std::map<int, std::unique_ptr<EventAllAreaMissionData>> _eventAllAreaMissionData;
    UniqueMastMap<int, AreaMissionMast> _areaMissionCache;

    std::vector<std::unique_ptr<EventRainbowFlagData>> _rainbowFlagEvents;
    std::map<int, bool> _rainbowFlagChallenge;
    int64_t _rainbowFlagRequestSeq = -1;
    bool _lotteryFlag = false;
    std::vector<std::unique_ptr<MapPouchData>> _mapPouchEvents;
    std::map<int, std::unique_ptr<MapPouchStageData>> _mapPouchStages;
    int64_t _mapPouchRequestSeq = -1;
    bool _settingFlag = false;
    std::map<int, std::unique_ptr<MapPouchGetData>> _mapPouchGets;
    std::vector<std::unique_ptr<OfferWallEventData>> _offerWallEvents;

    int _festAggregateTime = 30;
    int _festRewardTime = 1440;
    int _festPreRank = 0;
    int _festNowRank = 0;
    std::unordered_map<std::string, std::unique_ptr<FriendData>> _festPlayers;
    std::vector<std::unique_ptr<FestData>> _festData;
    std::vector<std::unique_ptr<FestPointRankingData>> _festPointRanking;
    std::vector<std::unique_ptr<RewardData>> _festPointRankingRewards;
    int _festScoreBonusPoint = 0;
    int64_t _festScoreBonusCheckDate = 0;
    int _balloonBonusCount = 0;

    RankingBoard<UseItemCntRankingData> _useItemCnt;
    RankingBoard<DrumPartyRankingData> _drumParty;
};
