/*
 * Overwrites a background record's three values together, checking none of them.
 */
#include "Data/PomuBackgroundData.h"

PomuBackgroundData::~PomuBackgroundData() = default;

void PomuBackgroundData::set(int pomuId, bool deckSetFlag, int64_t getDate)
{
    _pomuId = pomuId;
    _deckSetFlag = deckSetFlag;
    _getDate = getDate;
}
