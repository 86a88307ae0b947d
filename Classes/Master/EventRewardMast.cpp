/*
 * Loads event reward rows from JSON and prints them. A reward is placed by event, sub-event, box
 * and index, and the remaining columns give its text, its points and what is granted. make relies
 * on TABLE for the keys, while set and toString spell out the same order themselves.
 */
#include "Master/EventRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventRewardMast> FIELDS[] = {
    {"eventId", &EventRewardMast::eventId},
    {"eventSubId", &EventRewardMast::eventSubId},
    {"rewardBoxId", &EventRewardMast::rewardBoxId},
    {"index", &EventRewardMast::index},
    {"eventText", &EventRewardMast::eventText},
    {"needPoint", &EventRewardMast::needPoint},
    {"commodityId", &EventRewardMast::commodityId},
    {"paramId", &EventRewardMast::paramId},
    {"amount", &EventRewardMast::amount},
};

} // namespace

constexpr MastTable<EventRewardMast> EventRewardMast::TABLE{"MastEventReward", FIELDS};

EventRewardMast::~EventRewardMast() = default;

void EventRewardMast::set(const std::string& eventId, const int& eventSubId, const int& rewardBoxId,
                          const int& index, const std::string& eventText, const int& needPoint,
                          const int& commodityId, const int& paramId, const int& amount)
{
    this->eventId = eventId;
    this->eventSubId = eventSubId;
    this->rewardBoxId = rewardBoxId;
    this->index = index;
    this->eventText = eventText;
    this->needPoint = needPoint;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
}

void EventRewardMast::make(const rapidjson::Value& source,
                           const std::function<void(EventRewardMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventRewardMast::toString() const
{
    // The text column sits fifth, between ints, so the %s there must move along with eventText if
    // the columns are reordered. A row set with "ev1", 1, 2, 0, "Hi", 50, 10, 0, 3 prints as
    // "ev1,1,2,0,Hi,50,10,0,3".
    return MastFormat::format("%s,%d,%d,%d,%s,%d,%d,%d,%d", eventId.c_str(), eventSubId, rewardBoxId, index,
                              eventText.c_str(), needPoint, commodityId, paramId, amount);
}
