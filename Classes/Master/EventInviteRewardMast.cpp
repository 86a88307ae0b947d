/*
 * Turns invite reward rows in JSON into objects. The key list in FIELDS is wrapped by TABLE
 * together with the array name, and make gives that table to the reader; set and toString work on
 * the members directly and keep the same order.
 */
#include "Master/EventInviteRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventInviteRewardMast> FIELDS[] = {
    {"eventId", &EventInviteRewardMast::eventId},
    {"rewardType", &EventInviteRewardMast::rewardType},
    {"inviteCount", &EventInviteRewardMast::inviteCount},
    {"commodityId", &EventInviteRewardMast::commodityId},
    {"paramId", &EventInviteRewardMast::paramId},
    {"amount", &EventInviteRewardMast::amount},
};

} // namespace

constexpr MastTable<EventInviteRewardMast> EventInviteRewardMast::TABLE{"MastEventInviteReward", FIELDS};

EventInviteRewardMast::~EventInviteRewardMast() = default;

// Overwrites the whole row, so a caller that wants to change one value has to pass the others
// again or assign the public member.
void EventInviteRewardMast::set(const std::string& eventId, const int& rewardType, const int& inviteCount,
                                const int& commodityId, const int& paramId, const int& amount)
{
    this->eventId = eventId;
    this->rewardType = rewardType;
    this->inviteCount = inviteCount;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
}

void EventInviteRewardMast::make(const rapidjson::Value& source,
                                 const std::function<void(EventInviteRewardMast*)>& callback)
{
    // The callback receives a raw pointer that it owns, so one that ignores a row leaks it.
    MastReader::make(source, TABLE, callback);
}

std::string EventInviteRewardMast::toString() const
{
    return MastFormat::format("%s,%d,%d,%d,%d,%d", eventId.c_str(), rewardType, inviteCount, commodityId,
                              paramId, amount);
}
