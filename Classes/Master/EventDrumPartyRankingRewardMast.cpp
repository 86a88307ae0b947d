/*
 * Loads drum party ranking rewards from the "MastEventDrumPartyRankingReward" JSON array. The
 * reader is driven by a table that holds the array name and the key-to-member pairs, and each
 * finished row goes to the caller's callback. Assignment and text output repeat the eight values
 * by hand in the same order.
 */
#include "Master/EventDrumPartyRankingRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventDrumPartyRankingRewardMast> FIELDS[] = {
    {"eventId", &EventDrumPartyRankingRewardMast::eventId},
    {"rankDispOrder", &EventDrumPartyRankingRewardMast::rankDispOrder},
    {"rewardDispOrder", &EventDrumPartyRankingRewardMast::rewardDispOrder},
    {"commodityId", &EventDrumPartyRankingRewardMast::commodityId},
    {"paramId", &EventDrumPartyRankingRewardMast::paramId},
    {"amount", &EventDrumPartyRankingRewardMast::amount},
    {"dispRankFrom", &EventDrumPartyRankingRewardMast::dispRankFrom},
    {"dispRankTo", &EventDrumPartyRankingRewardMast::dispRankTo},
};

} // namespace

// The string must equal the array's name in the JSON, which is separate from the class name and
// does not follow a rename.
constexpr MastTable<EventDrumPartyRankingRewardMast> EventDrumPartyRankingRewardMast::TABLE{
    "MastEventDrumPartyRankingReward", FIELDS};

EventDrumPartyRankingRewardMast::~EventDrumPartyRankingRewardMast() = default;

void EventDrumPartyRankingRewardMast::set(const std::string& eventId, const int& rankDispOrder,
                                          const int& rewardDispOrder, const int& commodityId,
                                          const int& paramId, const int& amount, const int& dispRankFrom,
                                          const int& dispRankTo)
{
    this->eventId = eventId;
    this->rankDispOrder = rankDispOrder;
    this->rewardDispOrder = rewardDispOrder;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
    this->dispRankFrom = dispRankFrom;
    this->dispRankTo = dispRankTo;
}

void EventDrumPartyRankingRewardMast::make(
    const rapidjson::Value& source, const std::function<void(EventDrumPartyRankingRewardMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventDrumPartyRankingRewardMast::toString() const
{
    // Event "e1", rank order 1, reward order 2, commodity 3, parameter 4, amount 50 and ranks 1 to
    // 10 give "e1,1,2,3,4,50,1,10".
    return MastFormat::format("%s,%d,%d,%d,%d,%d,%d,%d", eventId.c_str(), rankDispOrder, rewardDispOrder,
                              commodityId, paramId, amount, dispRankFrom, dispRankTo);
}
