#pragma once

#include <cstdint>
#include <string>

/// A pack on sale as the server announces it, with how often it was bought.
class PackSaleData
{
  public:
    PackSaleData() = default;

    virtual const std::string& getPackSaleId() const { return _packSaleId; }
    virtual void setPackSaleId(const std::string& value) { _packSaleId = value; }
    virtual int getPurchaseId() const { return _purchaseId; }
    virtual void setPurchaseId(int value) { _purchaseId = value; }
    /// Unix ms.
    virtual int64_t getStartDate() const { return _startDate; }
    virtual void setStartDate(int64_t value) { _startDate = value; }
    /// Unix ms.
    virtual int64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(int64_t value) { _endDate = value; }
    virtual int getBuyCount() const { return _buyCount; }
    virtual void setBuyCount(int value) { _buyCount = value; }
    /// 0 or less: not limited.
    virtual int getLimitCount() const { return _limitCount; }
    virtual void setLimitCount(int value) { _limitCount = value; }
    virtual ~PackSaleData();

  private:
    std::string _packSaleId;
    int _purchaseId = 0;
    int64_t _startDate = 0;
    int64_t _endDate = 0;
    int _buyCount = 0;
    int _limitCount = 0;
};
