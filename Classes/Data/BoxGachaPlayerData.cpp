/*
 * Overwrites a slot's three values together in one call.
 */
#include "Data/BoxGachaPlayerData.h"

BoxGachaPlayerData::~BoxGachaPlayerData() = default;

void BoxGachaPlayerData::set(int pomuId, int order, int status)
{
    _pomuId = pomuId;
    _order = order;
    _status = status;
}
