#pragma once

#include <cstdint>

/// One gift the last receive request refused ("giftErrorList").
class GiftboxFailData
{
  public:
    GiftboxFailData() = default;
    GiftboxFailData(uint64_t giftboxSeq, int errorCode, int64_t intervalDate)
        : _giftboxSeq(giftboxSeq), _errorCode(errorCode), _intervalDate(intervalDate)
    {
    }
    virtual ~GiftboxFailData() = default;

    [[nodiscard]] uint64_t getGiftboxSeq() const { return _giftboxSeq; }
    /// The gift result code (22 receivable, 24 expired, 26 a holding limit, ...).
    [[nodiscard]] int getErrorCode() const { return _errorCode; }
    /// Unix ms until which the gift waits; 0 when the reply gave none.
    [[nodiscard]] int64_t getIntervalDate() const { return _intervalDate; }

  private:
    uint64_t _giftboxSeq = 0;
    int _errorCode = 0;
    int64_t _intervalDate = 0;
};
