/*
 * Builds ranking reward rows for craft items from the "MastEventCraftRankingReward" JSON array.
 * The static field list names the keys and their members, the table adds the array name, and the
 * shared reader does the loading from both. The setter and the text output list the nine values
 * themselves and depend on the same order.
 */
#include "Master/EventCraftRankingRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventCraftRankingRewardMast> FIELDS[] = {
    {"eventId", &EventCraftRankingRewardMast::eventId},
    {"craftItemId", &EventCraftRankingRewardMast::craftItemId},
    {"rankDispOrder", &EventCraftRankingRewardMast::rankDispOrder},
    {"rewardDispOrder", &EventCraftRankingRewardMast::rewardDispOrder},
    {"commodityId", &EventCraftRankingRewardMast::commodityId},
    {"paramId", &EventCraftRankingRewardMast::paramId},
    {"amount", &EventCraftRankingRewardMast::amount},
    {"dispRankFrom", &EventCraftRankingRewardMast::dispRankFrom},
    {"dispRankTo", &EventCraftRankingRewardMast::dispRankTo},
};

} // namespace

constexpr MastTable<EventCraftRankingRewardMast> EventCraftRankingRewardMast::TABLE{"MastEventCraftRankingReward",
                                                                                FIELDS};

EventCraftRankingRewardMast::~EventCraftRankingRewardMast() = default;

// rankDispOrder and rewardDispOrder are two separate sort values, and dispRankFrom and dispRankTo
// are stored without being compared. All eight ints are interchangeable to the compiler.
void EventCraftRankingRewardMast::set(const std::string& eventId, const int& craftItemId,
                                      const int& rankDispOrder, const int& rewardDispOrder,
                                      const int& commodityId, const int& paramId, const int& amount,
                                      const int& dispRankFrom, const int& dispRankTo)
{
    this->eventId = eventId;
    this->craftItemId = craftItemId;
    this->rankDispOrder = rankDispOrder;
    this->rewardDispOrder = rewardDispOrder;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
    this->dispRankFrom = dispRankFrom;
    this->dispRankTo = dispRankTo;
}

void EventCraftRankingRewardMast::make(const rapidjson::Value& source,
                                       const std::function<void(EventCraftRankingRewardMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventCraftRankingRewardMast::toString() const
{
    // The rank bounds come last: a reward for ranks 1 to 10 ends in ",1,10".
    return MastFormat::format("%s,%d,%d,%d,%d,%d,%d,%d,%d", eventId.c_str(), craftItemId, rankDispOrder,
                              rewardDispOrder, commodityId, paramId, amount, dispRankFrom, dispRankTo);
}
