/*
 * Loads the rewards of an item-use ranking from JSON and prints them. The path is the same for the
 * eight columns: key and member meet in FIELDS, TABLE names the array that holds the rows, and
 * make runs the reader with it. Rows carry their event in eventId and have no term column.
 */
#include "Master/EventItemUseRankingRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventItemUseRankingRewardMast> FIELDS[] = {
    {"eventId", &EventItemUseRankingRewardMast::eventId},
    {"rankDispOrder", &EventItemUseRankingRewardMast::rankDispOrder},
    {"rewardDispOrder", &EventItemUseRankingRewardMast::rewardDispOrder},
    {"commodityId", &EventItemUseRankingRewardMast::commodityId},
    {"paramId", &EventItemUseRankingRewardMast::paramId},
    {"amount", &EventItemUseRankingRewardMast::amount},
    {"dispRankFrom", &EventItemUseRankingRewardMast::dispRankFrom},
    {"dispRankTo", &EventItemUseRankingRewardMast::dispRankTo},
};

} // namespace

// Has to stay below FIELDS, which it refers to, and FIELDS has to stay constexpr for this
// definition to be a constant expression.
constexpr MastTable<EventItemUseRankingRewardMast> EventItemUseRankingRewardMast::TABLE{
    "MastEventItemUseRankingReward", FIELDS};

EventItemUseRankingRewardMast::~EventItemUseRankingRewardMast() = default;

// The two orders come before the reward itself and the rank range comes last. The seven ints are
// interchangeable to the compiler, so the order of the arguments is the only guard.
void EventItemUseRankingRewardMast::set(const std::string& eventId, const int& rankDispOrder,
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

void EventItemUseRankingRewardMast::make(const rapidjson::Value& source,
                                         const std::function<void(EventItemUseRankingRewardMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventItemUseRankingRewardMast::toString() const
{
    return MastFormat::format("%s,%d,%d,%d,%d,%d,%d,%d", eventId.c_str(), rankDispOrder, rewardDispOrder,
                              commodityId, paramId, amount, dispRankFrom, dispRankTo);
}
