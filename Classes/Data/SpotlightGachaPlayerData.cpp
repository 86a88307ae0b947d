/*
 * Stores the three values as passed, without checking or limiting them.
 */
#include "Data/SpotlightGachaPlayerData.h"

SpotlightGachaPlayerData::~SpotlightGachaPlayerData() = default;

void SpotlightGachaPlayerData::set(int pomuId, int number, int status)
{
    _pomuId = pomuId;
    _number = number;
    _status = status;
}
