#include "Data/EventData.h"

void EventData::set(const std::string& eventId, int eventSubId, int type, int64_t startDate, int64_t endDate)
{
    _eventId = eventId;
    _eventSubId = eventSubId;
    _type = type;
    _startDate = startDate;
    _endDate = endDate;
}
