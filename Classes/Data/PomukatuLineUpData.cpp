/*
 * Fills one offer in a single call that overwrites all six fields, so no value of an earlier call
 * survives.
 */
#include "Data/PomukatuLineUpData.h"

PomukatuLineUpData::~PomukatuLineUpData() = default;

void PomukatuLineUpData::set(int commodityId, int paramId, int availableCount, int ticketCost, int ownCount,
                             int dispOrder)
{
    _commodityId = commodityId;
    _paramId = paramId;
    _availableCount = availableCount;
    _ticketCost = ticketCost;
    _ownCount = ownCount;
    _dispOrder = dispOrder;
}
