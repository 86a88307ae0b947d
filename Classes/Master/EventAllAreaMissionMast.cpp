/*
 * Turns the "MastEventAllAreaMission" JSON array into row objects and renders a row as one line of
 * text. A static list pairs each JSON key with a member, the table joins that list to the array
 * name, and loading hands the table to the shared reader. Direct assignment of all values is a
 * separate path that does not go through the table.
 */
#include "Master/EventAllAreaMissionMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// Key and member pointer are paired by hand, so renaming a member leaves its JSON key unchanged. A
// new column needs an entry here as well as a place in set() and toString(), which do not consult
// this list.
constexpr MastField<EventAllAreaMissionMast> FIELDS[] = {
    {"eventAllAreaMissionId", &EventAllAreaMissionMast::eventAllAreaMissionId},
    {"eventAllAreaMissionGroup", &EventAllAreaMissionMast::eventAllAreaMissionGroup},
    {"missionText", &EventAllAreaMissionMast::missionText},
    {"missionType", &EventAllAreaMissionMast::missionType},
    {"missionGroupId", &EventAllAreaMissionMast::missionGroupId},
    {"notice", &EventAllAreaMissionMast::notice},
    {"targetId", &EventAllAreaMissionMast::targetId},
    {"targetScore", &EventAllAreaMissionMast::targetScore},
    {"count", &EventAllAreaMissionMast::count},
    {"rewardCommodityId", &EventAllAreaMissionMast::rewardCommodityId},
    {"rewardParamId", &EventAllAreaMissionMast::rewardParamId},
    {"rewardAmount", &EventAllAreaMissionMast::rewardAmount},
    {"addInfo", &EventAllAreaMissionMast::addInfo},
};

} // namespace

constexpr MastTable<EventAllAreaMissionMast> EventAllAreaMissionMast::TABLE{"MastEventAllAreaMission", FIELDS};

EventAllAreaMissionMast::~EventAllAreaMissionMast() = default;

// Eleven of the thirteen parameters are ints, so two swapped arguments still compile;
// eventAllAreaMissionGroup and missionGroupId are separate values and easy to confuse.
void EventAllAreaMissionMast::set(const int& eventAllAreaMissionId, const int& eventAllAreaMissionGroup,
                                  const std::string& missionText, const int& missionType,
                                  const int& missionGroupId, const int& notice, const int& targetId,
                                  const int& targetScore, const int& count, const int& rewardCommodityId,
                                  const int& rewardParamId, const int& rewardAmount,
                                  const std::string& addInfo)
{
    this->eventAllAreaMissionId = eventAllAreaMissionId;
    this->eventAllAreaMissionGroup = eventAllAreaMissionGroup;
    this->missionText = missionText;
    this->missionType = missionType;
    this->missionGroupId = missionGroupId;
    this->notice = notice;
    this->targetId = targetId;
    this->targetScore = targetScore;
    this->count = count;
    this->rewardCommodityId = rewardCommodityId;
    this->rewardParamId = rewardParamId;
    this->rewardAmount = rewardAmount;
    this->addInfo = addInfo;
}

void EventAllAreaMissionMast::make(const rapidjson::Value& source,
                                   const std::function<void(EventAllAreaMissionMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventAllAreaMissionMast::toString() const
{
    // Argument order must follow the format specifiers: a row starting with id 7, group 2, text
    // "Clear" and type 1 begins "7,2,Clear,1".
    return MastFormat::format("%d,%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s", eventAllAreaMissionId,
                              eventAllAreaMissionGroup, missionText.c_str(), missionType, missionGroupId,
                              notice, targetId, targetScore, count, rewardCommodityId, rewardParamId,
                              rewardAmount, addInfo.c_str());
}
