/*
 * Overwrites a whole sale event in one call. The values are stored as given, and the banner text
 * is copied into the record.
 */
#include "Data/SaleEventData.h"

SaleEventData::~SaleEventData() = default;

void SaleEventData::set(int seq, int64_t startDate, int64_t endDate, int saleTarget, int shopType, int campaignType,
                        const std::string& bannerUrl, int paramId)
{
    _seq = seq;
    _startDate = startDate;
    _endDate = endDate;
    _saleTarget = saleTarget;
    _shopType = shopType;
    _campaignType = campaignType;
    _bannerUrl = bannerUrl;
    _paramId = paramId;
}
