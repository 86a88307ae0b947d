#pragma once

#include "Data/RewardData.h"

#include <cstdint>
#include <vector>

/// The pouch rewards a stage result handed out at one stage.
class MapPouchGetData
{
  public:
    MapPouchGetData() = default;
    virtual ~MapPouchGetData();
    virtual int64_t getMapPouchEventSeq() const { return _mapPouchEventSeq; }
    virtual void setMapPouchEventSeq(int64_t value) { _mapPouchEventSeq = value; }
    virtual int getStageId() const { return _stageId; }
    virtual void setStageId(int value) { _stageId = value; }

    /// Every field, in order.
    void set(int64_t mapPouchEventSeq, int stageId, const std::vector<RewardData>& rewards);
    /// Empty text and zeros.
    void clear();
    /// The rewards in reply order.
    [[nodiscard]] const std::vector<RewardData>& getRewardList() const { return _rewards; }

  private:
    int64_t _mapPouchEventSeq = 0;
    int _stageId = 0;
    std::vector<RewardData> _rewards;
};
