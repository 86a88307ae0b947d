/*
 * Overwrites a level and its craft count together.
 */
#include "Data/CraftDeliverablesData.h"

CraftDeliverablesData::~CraftDeliverablesData() = default;

void CraftDeliverablesData::set(int deliverablesLv, int craftCount)
{
    _deliverablesLv = deliverablesLv;
    _craftCount = craftCount;
}
