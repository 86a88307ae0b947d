#pragma once

#include "Data/RewardData.h"

#include <cstdint>
#include <vector>

/// The pouch of one stage and its rewards.
class MapPouchStageData
{
  public:
    MapPouchStageData() = default;
    virtual ~MapPouchStageData();
    virtual int64_t getMapPouchEventSeq() const { return _mapPouchEventSeq; }
    virtual void setMapPouchEventSeq(int64_t value) { _mapPouchEventSeq = value; }
    virtual int getStageId() const { return _stageId; }
    virtual void setStageId(int value) { _stageId = value; }
    /// Unix ms; the pouch can be taken strictly before it.
    virtual int64_t getLimitDate() const { return _limitDate; }
    virtual void setLimitDate(int64_t value) { _limitDate = value; }
    virtual bool getReceivedFlag() const { return _receivedFlag; }
    virtual void setReceivedFlag(bool value) { _receivedFlag = value; }

    /// Every field, in order.
    void set(int64_t mapPouchEventSeq, int stageId, int64_t limitDate, bool receivedFlag,
             const std::vector<RewardData>& rewards);
    /// Empty text and zeros.
    void clear();
    /// The pouch's rewards in reply order.
    [[nodiscard]] const std::vector<RewardData>& getRewardList() const { return _rewards; }

  private:
    int64_t _mapPouchEventSeq = 0;
    int _stageId = 0;
    int64_t _limitDate = 0;
    bool _receivedFlag = false;
    std::vector<RewardData> _rewards;
};
