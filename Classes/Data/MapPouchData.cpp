#include "Data/MapPouchData.h"

MapPouchData::~MapPouchData() = default;

void MapPouchData::set(int64_t mapPouchEventSeq, int eventType, int64_t startDate, int64_t endDate,
                       int64_t limitDate)
{
    _mapPouchEventSeq = mapPouchEventSeq;
    _eventType = eventType;
    _startDate = startDate;
    _endDate = endDate;
    _limitDate = limitDate;
}
