#pragma once
// The claim state of one reward bag of an event map: which reward it pays and
// whether it was received. Every event map window shares one list of them.

#include <memory>
#include <vector>

class EventTreasureBagData
{
  public:
    EventTreasureBagData() = default;
    EventTreasureBagData(int eventSubId, int treasureId, int index, int receivedReward)
        : _eventSubId(eventSubId), _treasureId(treasureId), _index(index), _receivedReward(receivedReward)
    {
    }
    [[nodiscard]] virtual int getEventSubId() const { return _eventSubId; }
    virtual void setEventSubId(int value) { _eventSubId = value; }
    /// The reward box id.
    [[nodiscard]] virtual int getTreasureId() const { return _treasureId; }
    virtual void setTreasureId(int value) { _treasureId = value; }
    [[nodiscard]] virtual int getIndex() const { return _index; }
    virtual void setIndex(int value) { _index = value; }
    /// 1 once received.
    [[nodiscard]] virtual int getReceivedReward() const { return _receivedReward; }
    virtual void setReceivedReward(int value) { _receivedReward = value; }
    virtual ~EventTreasureBagData() = default;

  private:
    int _eventSubId = 0;
    int _treasureId = 0;
    int _index = 0;
    int _receivedReward = 0;
};

/// The bags made by the event map windows; each window's creation empties it.
extern std::vector<std::unique_ptr<EventTreasureBagData>> treasureBagDataList;
