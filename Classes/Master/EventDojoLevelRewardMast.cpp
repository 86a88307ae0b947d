/*
 * Reads the rewards attached to dojo levels from the "MastEventDojoLevelReward" JSON array, using
 * a static field table for loading and plain code for assignment and text output.
 */
#include "Master/EventDojoLevelRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventDojoLevelRewardMast> FIELDS[] = {
    {"dojoLevel", &EventDojoLevelRewardMast::dojoLevel},
    {"commodityId", &EventDojoLevelRewardMast::commodityId},
    {"paramId", &EventDojoLevelRewardMast::paramId},
    {"amount", &EventDojoLevelRewardMast::amount},
};

} // namespace

constexpr MastTable<EventDojoLevelRewardMast> EventDojoLevelRewardMast::TABLE{"MastEventDojoLevelReward", FIELDS};

EventDojoLevelRewardMast::~EventDojoLevelRewardMast() = default;

// All four parameters are ints, so nothing but their position tells them apart.
void EventDojoLevelRewardMast::set(const int& dojoLevel, const int& commodityId, const int& paramId,
                                   const int& amount)
{
    this->dojoLevel = dojoLevel;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
}

void EventDojoLevelRewardMast::make(const rapidjson::Value& source,
                                    const std::function<void(EventDojoLevelRewardMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventDojoLevelRewardMast::toString() const
{
    // Level 3 with commodity 1, parameter 20 and amount 5 gives "3,1,20,5".
    return MastFormat::format("%d,%d,%d,%d", dojoLevel, commodityId, paramId, amount);
}
