/*
 * Overwrites both fields of a held item in one non-virtual call.
 */
#include "Data/SugorokuItemData.h"

SugorokuItemData::~SugorokuItemData() = default;

void SugorokuItemData::set(int commodityId, int amount)
{
    _commodityId = commodityId;
    _amount = amount;
}
