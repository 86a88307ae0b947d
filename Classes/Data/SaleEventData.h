/*
 * Holds one sale event as plain values, filled at once by set or field by field through the
 * setters. No setter checks its value or touches another field, so keeping the two dates
 * consistent is up to the caller.
 */
#pragma once

#include <cstdint>
#include <string>

/// A sale event the server announces.
class SaleEventData
{
  public:
    SaleEventData() = default;
    // Virtual, so deleting a derived object through a SaleEventData pointer is well defined.
    virtual ~SaleEventData();

    /// Assigns every field, in field order; dates in Unix ms.
    void set(int seq, int64_t startDate, int64_t endDate, int saleTarget, int shopType, int campaignType,
             const std::string& bannerUrl, int paramId);

    [[nodiscard]] int getSeq() const { return _seq; }
    void setSeq(int value) { _seq = value; }
    [[nodiscard]] int64_t getStartDate() const { return _startDate; }
    void setStartDate(int64_t value) { _startDate = value; }
    [[nodiscard]] int64_t getEndDate() const { return _endDate; }
    void setEndDate(int64_t value) { _endDate = value; }
    [[nodiscard]] int getSaleTarget() const { return _saleTarget; }
    void setSaleTarget(int value) { _saleTarget = value; }
    /// 2 marks the kotobuki sale.
    [[nodiscard]] int getShopType() const { return _shopType; }
    void setShopType(int value) { _shopType = value; }
    [[nodiscard]] int getCampaignType() const { return _campaignType; }
    void setCampaignType(int value) { _campaignType = value; }
    // Returns a reference into this record: copy the text if it must outlive the record or a later
    // set or setBannerUrl.
    [[nodiscard]] const std::string& getBannerUrl() const { return _bannerUrl; }
    void setBannerUrl(const std::string& value) { _bannerUrl = value; }
    [[nodiscard]] int getParamId() const { return _paramId; }
    void setParamId(int value) { _paramId = value; }

  private:
    int _seq = 0;
    // Needs 64 bits: a 32-bit count of milliseconds would overflow after about 24.8 days.
    int64_t _startDate = 0;
    int64_t _endDate = 0;
    int _saleTarget = 0;
    int _shopType = 0;
    int _campaignType = 0;
    std::string _bannerUrl;
    int _paramId = 0;
};
