/*
 * Builds the record by copying an event id and an NPC number.
 */
#include "Data/GiftCloverNpcExtInfo.h"

GiftCloverNpcExtInfo::~GiftCloverNpcExtInfo() = default;

GiftCloverNpcExtInfo::GiftCloverNpcExtInfo(const std::string& eventId, int necId)
    : _eventId(eventId), _necId(necId)
{
}
