#pragma once

#include <cstdint>

/// A gift the server refused to hand out.
class GiftboxFailData
{
  public:
    GiftboxFailData() = default;
    virtual ~GiftboxFailData();

    /// Assigns every field, in field order.
    void set(uint64_t giftboxSeq, int resultCode, int64_t intervalDate);

    [[nodiscard]] uint64_t getGiftboxSeq() const { return _giftboxSeq; }
    /// `EGiftResultCode`; 24 at creation.
    [[nodiscard]] int getResultCode() const { return _resultCode; }
    /// Unix ms.
    [[nodiscard]] int64_t getIntervalDate() const { return _intervalDate; }

  private:
    uint64_t _giftboxSeq = 0;
    int _resultCode = 24;
    int64_t _intervalDate = 0;
};
