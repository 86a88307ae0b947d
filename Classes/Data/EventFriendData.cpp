/*
 * Replaces a friend's event standing as a whole; the class has no single-field setters, so
 * changing one value means passing all six again.
 */
#include "Data/EventFriendData.h"

EventFriendData::~EventFriendData() = default;

void EventFriendData::set(const std::string& playerId, int rank, int eventMapId, int eventStageId,
                          int eventStageFlagCount, int eventStageGreatFlagCount)
{
    _playerId = playerId;
    _rank = rank;
    _eventMapId = eventMapId;
    _eventStageId = eventStageId;
    _eventStageFlagCount = eventStageFlagCount;
    _eventStageGreatFlagCount = eventStageGreatFlagCount;
}
