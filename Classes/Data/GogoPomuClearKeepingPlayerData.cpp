#include "Data/GogoPomuClearKeepingPlayerData.h"

GogoPomuClearKeepingPlayerData::~GogoPomuClearKeepingPlayerData() = default;

void GogoPomuClearKeepingPlayerData::clear()
{
    SimplePlayerData::clear();
    _serialClearCount = 0;
}

void GogoPomuClearKeepingPlayerData::set(const SimplePlayerData* other)
{
    SimplePlayerData::set(other);
    if (const auto* keeping = dynamic_cast<const GogoPomuClearKeepingPlayerData*>(other))
        _serialClearCount = keeping->_serialClearCount;
}
