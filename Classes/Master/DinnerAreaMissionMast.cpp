/*
 * Builds dinner area mission rows from JSON. The table joins the array name with the key list,
 * make() hands it to the shared reader together with the callback, and a finished row reaches the
 * caller through that callback rather than a return value.
 */
#include "Master/DinnerAreaMissionMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// The strings are the keys in the JSON and the pointers say which member receives the value, so
// renaming a member leaves the data format alone as long as its string stays.
constexpr MastField<DinnerAreaMissionMast> FIELDS[] = {
    {"areaMissionId", &DinnerAreaMissionMast::areaMissionId},
    {"missionText", &DinnerAreaMissionMast::missionText},
    {"missionType", &DinnerAreaMissionMast::missionType},
    {"areaMapId", &DinnerAreaMissionMast::areaMapId},
    {"targetId", &DinnerAreaMissionMast::targetId},
    {"targetScore", &DinnerAreaMissionMast::targetScore},
    {"count", &DinnerAreaMissionMast::count},
    {"rewardCommodityId", &DinnerAreaMissionMast::rewardCommodityId},
    {"rewardAmount", &DinnerAreaMissionMast::rewardAmount},
};

} // namespace

constexpr MastTable<DinnerAreaMissionMast> DinnerAreaMissionMast::TABLE{"MastDinnerAreaMission", FIELDS};

DinnerAreaMissionMast::~DinnerAreaMissionMast() = default;

void DinnerAreaMissionMast::set(const int& areaMissionId, const std::string& missionText,
                                const int& missionType, const int& areaMapId, const int& targetId,
                                const int& targetScore, const int& count, const int& rewardCommodityId,
                                const int& rewardAmount)
{
    this->areaMissionId = areaMissionId;
    this->missionText = missionText;
    this->missionType = missionType;
    this->areaMapId = areaMapId;
    this->targetId = targetId;
    this->targetScore = targetScore;
    this->count = count;
    this->rewardCommodityId = rewardCommodityId;
    this->rewardAmount = rewardAmount;
}

void DinnerAreaMissionMast::make(const rapidjson::Value& source,
                                 const std::function<void(DinnerAreaMissionMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string DinnerAreaMissionMast::toString() const
{
    // Only missionText is a string, so it is the one value that goes through c_str() to match %s.
    return MastFormat::format("%d,%s,%d,%d,%d,%d,%d,%d,%d", areaMissionId, missionText.c_str(), missionType,
                              areaMapId, targetId, targetScore, count, rewardCommodityId, rewardAmount);
}
