/*
 * Fills, resets and searches one event record, including the rewards already received from it.
 * Lookups scan the record's two lists from the front; addAlreadyItem keeps a pair of reward box
 * and index from being listed twice, while set copies its lists as given.
 */
#include "Data/EventData.h"

void EventData::set(const std::string& eventId, int eventSubId, int type, int64_t startDate, int64_t endDate,
                    int reOpenFlag, int eventButtonFlag, int point, int maxPoint,
                    int festRankingRewardNoticeFlag, int dispOrder, int aggregateTime,
                    const std::vector<AlreadyGetIndex>& alreadyGetIndexList,
                    const std::vector<ExtInfo>& extInfoList)
{
    _eventId = eventId;
    _eventSubId = eventSubId;
    _type = type;
    _startDate = startDate;
    _endDate = endDate;
    _reOpenFlag = reOpenFlag;
    _eventButtonFlag = eventButtonFlag;
    _point = point;
    _maxPoint = maxPoint;
    _festRankingRewardNoticeFlag = festRankingRewardNoticeFlag;
    _dispOrder = dispOrder;
    _aggregateTime = aggregateTime;
    _alreadyGetIndexList = alreadyGetIndexList;
    _extInfoList = extInfoList;
}

void EventData::clear()
{
    _eventId.clear();
    _eventSubId = 0;
    _type = 0;
    _startDate = 0;
    _endDate = 0;
    _reOpenFlag = 0;
    _eventButtonFlag = 0;
    _point = 0;
    _maxPoint = 0;
    _festRankingRewardNoticeFlag = 0;
    _dispOrder = 0;
    _aggregateTime = 0;
    _alreadyGetIndexList.clear();
}

// Returns copies, so later changes to the record do not show in the result; a box with nothing
// received gives an empty list.
std::vector<EventData::AlreadyGetIndex> EventData::getAlreadyGetIndexList(int rewardBoxId) const
{
    std::vector<AlreadyGetIndex> entries;
    for (const AlreadyGetIndex& entry : _alreadyGetIndexList) {
        if (entry.getRewardBoxId() == rewardBoxId)
            entries.push_back(entry);
    }
    return entries;
}

// The pointer aims into the record's own list, so a later set on the record can leave it dangling.
const EventData::ExtInfo* EventData::getExtInfo(int eventStageId) const
{
    for (const ExtInfo& entry : _extInfoList) {
        if (entry.getEventStageId() == eventStageId)
            return &entry;
    }
    return nullptr;
}

// With (5, 1) stored, adding (5, 1) changes nothing, while (5, 2) is appended.
void EventData::addAlreadyItem(int rewardBoxId, int index)
{
    for (const AlreadyGetIndex& entry : _alreadyGetIndexList) {
        if (entry.getRewardBoxId() == rewardBoxId && entry.getIndex() == index)
            return;
    }
    _alreadyGetIndexList.emplace_back(rewardBoxId, index);
}
