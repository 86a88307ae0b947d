/*
 * Writes all four fields at once; clear gives the same zeros as a new object, and set stores dates
 * unchecked.
 */
#include "Data/EventRainbowFlagData.h"

EventRainbowFlagData::~EventRainbowFlagData() = default;

void EventRainbowFlagData::set(int64_t rainbowFlagEventSeq, int64_t startDate, int64_t endDate, int stageCnt)
{
    _rainbowFlagEventSeq = rainbowFlagEventSeq;
    _startDate = startDate;
    _endDate = endDate;
    _stageCnt = stageCnt;
}

void EventRainbowFlagData::clear()
{
    _rainbowFlagEventSeq = 0;
    _startDate = 0;
    _endDate = 0;
    _stageCnt = 0;
}
