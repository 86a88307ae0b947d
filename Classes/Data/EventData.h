#pragma once
// One event or sub-event of the player as the server sends it.

#include <cstdint>
#include <string>
#include <vector>

class EventData
{
  public:
    /// The kinds in use; they are compared as plain numbers.
    enum EEventType {
        EVENT_TYPE_AREA = 1,
        EVENT_TYPE_POINT_2 = 2,
        /// Rewards reached by the best points.
        EVENT_TYPE_MAX_POINT = 3,
        /// Points are the commodity 270001.
        EVENT_TYPE_POINT = 4,
        EVENT_TYPE_ALL_AREA_MISSION_6 = 6,
        EVENT_TYPE_ALL_AREA_MISSION_9 = 9,
        EVENT_TYPE_RANKING_FEST = 11,
        EVENT_TYPE_POINT_12 = 12,
        EVENT_TYPE_POINT_13 = 13,
        EVENT_TYPE_ALL_AREA_MISSION_15 = 15,
        EVENT_TYPE_DOJO = 16,
        EVENT_TYPE_CRAFT = 18,
        EVENT_TYPE_POINT_19 = 19,
        EVENT_TYPE_POINT_20 = 20,
        /// Consecutive clears.
        EVENT_TYPE_SERIAL_COUNT = 21,
        EVENT_TYPE_ITEM_USE_RANKING = 22,
        EVENT_TYPE_REAL_GOODS = 23,
        EVENT_TYPE_CONTINUE_CAMPAIGN = 24,
        EVENT_TYPE_SUGOROKU = 25,
        /// The board game's lap rewards.
        EVENT_TYPE_SUGOROKU_LAP = 27,
        EVENT_TYPE_GIFT_CLOVER_NPC = 28,
        /// Points above 0 mean the reward was handed out.
        EVENT_TYPE_REWARD_DISTRIBUTION = 31,
        EVENT_TYPE_EVENT_BOOST = 32,
        EVENT_TYPE_GREAT_FLAG_CHALLENGE = 33,
        EVENT_TYPE_DRUM_PARTY = 34,
    };

    /// A received reward: its reward box and its index in the box.
    class AlreadyGetIndex
    {
      public:
        AlreadyGetIndex() = default;
        AlreadyGetIndex(int rewardBoxId, int index) : _rewardBoxId(rewardBoxId), _index(index) {}
        virtual ~AlreadyGetIndex() = default;
        [[nodiscard]] virtual int getRewardBoxId() const { return _rewardBoxId; }
        virtual void setRewardBoxId(int value) { _rewardBoxId = value; }
        [[nodiscard]] virtual int getIndex() const { return _index; }
        virtual void setIndex(int value) { _index = value; }

      private:
        int _rewardBoxId = 0;
        int _index = 0;
    };

    /// A per-stage value of the event (for the gift-clover event, an NPC number).
    class ExtInfo
    {
      public:
        ExtInfo() = default;
        ExtInfo(int eventStageId, int value) : _eventStageId(eventStageId), _value(value) {}
        virtual ~ExtInfo() = default;
        [[nodiscard]] virtual int getEventStageId() const { return _eventStageId; }
        virtual void setEventStageId(int value) { _eventStageId = value; }
        [[nodiscard]] virtual int getValue() const { return _value; }
        virtual void setValue(int value) { _value = value; }

      private:
        int _eventStageId = 0;
        int _value = 0;
    };

    [[nodiscard]] virtual const std::string& getEventId() const { return _eventId; }
    virtual void setEventId(const std::string& value) { _eventId = value; }
    [[nodiscard]] virtual int getEventSubId() const { return _eventSubId; }
    virtual void setEventSubId(int value) { _eventSubId = value; }
    [[nodiscard]] virtual int getType() const { return _type; }
    virtual void setType(int value) { _type = value; }
    /// Unix ms of the server-corrected clock.
    [[nodiscard]] virtual int64_t getStartDate() const { return _startDate; }
    virtual void setStartDate(int64_t value) { _startDate = value; }
    [[nodiscard]] virtual int64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(int64_t value) { _endDate = value; }
    [[nodiscard]] virtual int getReOpenFlag() const { return _reOpenFlag; }
    virtual void setReOpenFlag(int value) { _reOpenFlag = value; }
    [[nodiscard]] virtual int getEventButtonFlag() const { return _eventButtonFlag; }
    virtual void setEventButtonFlag(int value) { _eventButtonFlag = value; }
    /// The player's points in the sub-event.
    [[nodiscard]] virtual int getPoint() const { return _point; }
    virtual void setPoint(int value) { _point = value; }
    /// The best points reached.
    [[nodiscard]] virtual int getMaxPoint() const { return _maxPoint; }
    virtual void setMaxPoint(int value) { _maxPoint = value; }
    /// 1 while a ranking reward waits to be announced.
    [[nodiscard]] virtual int getFestRankingRewardNoticeFlag() const { return _festRankingRewardNoticeFlag; }
    virtual void setFestRankingRewardNoticeFlag(int value) { _festRankingRewardNoticeFlag = value; }
    [[nodiscard]] virtual int getDispOrder() const { return _dispOrder; }
    virtual void setDispOrder(int value) { _dispOrder = value; }
    /// Minutes the ranking takes to settle after the end.
    [[nodiscard]] virtual int getAggregateTime() const { return _aggregateTime; }
    virtual void setAggregateTime(int value) { _aggregateTime = value; }
    virtual ~EventData() = default;

    /// Every field in order; the two lists are copied.
    void set(const std::string& eventId, int eventSubId, int type, int64_t startDate, int64_t endDate,
             int reOpenFlag, int eventButtonFlag, int point, int maxPoint, int festRankingRewardNoticeFlag,
             int dispOrder, int aggregateTime, const std::vector<AlreadyGetIndex>& alreadyGetIndexList,
             const std::vector<ExtInfo>& extInfoList);
    /// Text empty, numbers 0, received list emptied.
    void clear();
    /// The received rewards in arrival order.
    [[nodiscard]] const std::vector<AlreadyGetIndex>& getAlreadyGetIndexList() const
    {
        return _alreadyGetIndexList;
    }
    /// A copy of the received rewards of one reward box, in list order.
    [[nodiscard]] std::vector<AlreadyGetIndex> getAlreadyGetIndexList(int rewardBoxId) const;
    [[nodiscard]] const std::vector<ExtInfo>& getExtInfoList() const { return _extInfoList; }
    /// The first per-stage value of the stage, or null (owned by the record).
    [[nodiscard]] const ExtInfo* getExtInfo(int eventStageId) const;
    /// Appends a received reward unless the same pair is already there.
    void addAlreadyItem(int rewardBoxId, int index);

  private:
    std::string _eventId;
    int _eventSubId = 0;
    int _type = 0;
    int64_t _startDate = 0;
    int64_t _endDate = 0;
    int _reOpenFlag = 0;
    int _eventButtonFlag = 0;
    int _point = 0;
    int _maxPoint = 0;
    int _festRankingRewardNoticeFlag = 0;
    int _dispOrder = 0;
    int _aggregateTime = 0;
    std::vector<AlreadyGetIndex> _alreadyGetIndexList;
    std::vector<ExtInfo> _extInfoList;
};
