/*
 * Overwrites the three values of a refused gift together, including the initial result code.
 */
#include "Data/GiftboxFailData.h"

GiftboxFailData::~GiftboxFailData() = default;

void GiftboxFailData::set(uint64_t giftboxSeq, int resultCode, int64_t intervalDate)
{
    _giftboxSeq = giftboxSeq;
    _resultCode = resultCode;
    _intervalDate = intervalDate;
}
