/*
 * Loads and prints the reward rows of festival rankings, where one rank band can span several rows
 * that differ in rewardDispOrder. FIELDS pairs the JSON keys with members, TABLE adds the array
 * name, and make passes both to the reader. The member order is repeated in set and toString,
 * which do not consult the table.
 */
#include "Master/EventFesRankingRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// The strings are the keys looked up in the JSON, separate from the C++ names: renaming a member
// leaves its key as it is, and changing a string changes what is read.
constexpr MastField<EventFesRankingRewardMast> FIELDS[] = {
    {"eventId", &EventFesRankingRewardMast::eventId},
    {"fesTermId", &EventFesRankingRewardMast::fesTermId},
    {"rewardType", &EventFesRankingRewardMast::rewardType},
    {"rankDispOrder", &EventFesRankingRewardMast::rankDispOrder},
    {"rewardDispOrder", &EventFesRankingRewardMast::rewardDispOrder},
    {"commodityId", &EventFesRankingRewardMast::commodityId},
    {"paramId", &EventFesRankingRewardMast::paramId},
    {"amount", &EventFesRankingRewardMast::amount},
    {"dispRankFrom", &EventFesRankingRewardMast::dispRankFrom},
    {"dispRankTo", &EventFesRankingRewardMast::dispRankTo},
};

} // namespace

constexpr MastTable<EventFesRankingRewardMast> EventFesRankingRewardMast::TABLE{"MastEventFesRankingReward",
                                                                            FIELDS};

EventFesRankingRewardMast::~EventFesRankingRewardMast() = default;

// Nine int parameters follow the id, so two swapped arguments still compile and put values in the
// wrong columns; check calls against this order.
void EventFesRankingRewardMast::set(const std::string& eventId, const int& fesTermId, const int& rewardType,
                                    const int& rankDispOrder, const int& rewardDispOrder,
                                    const int& commodityId, const int& paramId, const int& amount,
                                    const int& dispRankFrom, const int& dispRankTo)
{
    this->eventId = eventId;
    this->fesTermId = fesTermId;
    this->rewardType = rewardType;
    this->rankDispOrder = rankDispOrder;
    this->rewardDispOrder = rewardDispOrder;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
    this->dispRankFrom = dispRankFrom;
    this->dispRankTo = dispRankTo;
}

void EventFesRankingRewardMast::make(const rapidjson::Value& source,
                                     const std::function<void(EventFesRankingRewardMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventFesRankingRewardMast::toString() const
{
    // One %s and nine %d, in the order of FIELDS. A row set with "fes1", 2, 2, 1, 3, 10, 0, 5, 1,
    // 100 prints as "fes1,2,2,1,3,10,0,5,1,100", the last two being the band's first and last
    // rank.
    return MastFormat::format("%s,%d,%d,%d,%d,%d,%d,%d,%d,%d", eventId.c_str(), fesTermId, rewardType,
                              rankDispOrder, rewardDispOrder, commodityId, paramId, amount, dispRankFrom,
                              dispRankTo);
}
