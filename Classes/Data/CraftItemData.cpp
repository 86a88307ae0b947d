/*
 * Overwrites a material's id and amount together, with no range check.
 */
#include "Data/CraftItemData.h"

CraftItemData::~CraftItemData() = default;

void CraftItemData::set(int craftItemId, int amount)
{
    _craftItemId = craftItemId;
    _amount = amount;
}
