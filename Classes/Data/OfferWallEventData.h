#pragma once

#include <cstdint>

/// A numbered period of the offerwall event; times in Unix ms.
class OfferWallEventData
{
  public:
    OfferWallEventData() = default;
    virtual ~OfferWallEventData();
    virtual int64_t getOfferWallEventSeq() const { return _offerWallEventSeq; }
    virtual void setOfferWallEventSeq(int64_t value) { _offerWallEventSeq = value; }
    virtual int64_t getStartDate() const { return _startDate; }
    virtual void setStartDate(int64_t value) { _startDate = value; }
    virtual int64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(int64_t value) { _endDate = value; }

    /// Every field, in order.
    void set(int64_t offerWallEventSeq, int64_t startDate, int64_t endDate);
    /// Empty text and zeros.
    void clear();

  private:
    int64_t _offerWallEventSeq = 0;
    int64_t _startDate = 0;
    int64_t _endDate = 0;
};
