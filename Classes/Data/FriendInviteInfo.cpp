#include "Data/FriendInviteInfo.h"

#include "App/GameManager.h"
#include "Master/EventInviteMast.h"
#include "Master/EventInviteRewardMast.h"

FriendInviteInfo* FriendInviteInfo::getInstance()
{
    return GameManager::getInstance()->getFriendInviteInfo();
}

FriendInviteInfo::FriendInviteInfo() = default;
FriendInviteInfo::~FriendInviteInfo() = default;

void FriendInviteInfo::clearAllMaster()
{
    _eventInviteRows.clear();
    _eventInviteRewardRows.clear();
}

void FriendInviteInfo::AddEventInviteMastFromJson(const rapidjson::Value& masterData)
{
    EventInviteMast::make(masterData,
                          [this](EventInviteMast* row) { _eventInviteRows.add(row->eventId, row); });
}

void FriendInviteInfo::AddEventInviteRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventInviteRewardMast::make(
        masterData, [this](EventInviteRewardMast* row) { _eventInviteRewardRows.add(row->eventId, row); });
}

const EventInviteMast* FriendInviteInfo::GetEventInviteMast(const std::string& eventId) const
{
    return _eventInviteRows.find(eventId);
}

const FriendInviteInfo::EventInviteRewardList*
FriendInviteInfo::GetEventInviteRewardMast(const std::string& eventId) const
{
    return _eventInviteRewardRows.find(eventId);
}
