/*
 * Sets or zeroes all three fields of an event period together; the dates are stored without any
 * order check.
 */
#include "Data/OfferWallEventData.h"

OfferWallEventData::~OfferWallEventData() = default;

void OfferWallEventData::set(int64_t offerWallEventSeq, int64_t startDate, int64_t endDate)
{
    _offerWallEventSeq = offerWallEventSeq;
    _startDate = startDate;
    _endDate = endDate;
}

void OfferWallEventData::clear()
{
    _offerWallEventSeq = 0;
    _startDate = 0;
    _endDate = 0;
}
