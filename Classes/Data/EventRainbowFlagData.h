#pragma once

#include <cstdint>

/// A numbered period of the rainbow-flag challenge; times in Unix ms.
class EventRainbowFlagData
{
  public:
    EventRainbowFlagData() = default;
    virtual ~EventRainbowFlagData();
    virtual int64_t getRainbowFlagEventSeq() const { return _rainbowFlagEventSeq; }
    virtual void setRainbowFlagEventSeq(int64_t value) { _rainbowFlagEventSeq = value; }
    virtual int64_t getStartDate() const { return _startDate; }
    virtual void setStartDate(int64_t value) { _startDate = value; }
    virtual int64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(int64_t value) { _endDate = value; }
    virtual int getStageCnt() const { return _stageCnt; }
    virtual void setStageCnt(int value) { _stageCnt = value; }

    /// Every field, in order.
    void set(int64_t rainbowFlagEventSeq, int64_t startDate, int64_t endDate, int stageCnt);
    /// Empty text and zeros.
    void clear();

  private:
    int64_t _rainbowFlagEventSeq = 0;
    int64_t _startDate = 0;
    int64_t _endDate = 0;
    int _stageCnt = 0;
};
