/*
 * Turns rows of the "MastAreaMission" JSON array into objects by way of a table that pairs each
 * key with a member pointer. make() hands that table to MastReader, which does the reading, while
 * set() and toString() list the same fields by hand. A new field therefore has to be added in all
 * of these places, in the same order.
 */
#include "Master/AreaMissionMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<AreaMissionMast> FIELDS[] = {
    {"areaMissionId", &AreaMissionMast::areaMissionId},
    {"missionText", &AreaMissionMast::missionText},
    {"missionType", &AreaMissionMast::missionType},
    {"areaMapId", &AreaMissionMast::areaMapId},
    {"targetId", &AreaMissionMast::targetId},
    {"targetScore", &AreaMissionMast::targetScore},
    {"count", &AreaMissionMast::count},
    {"rewardCommodityId", &AreaMissionMast::rewardCommodityId},
    {"rewardAmount", &AreaMissionMast::rewardAmount},
};

} // namespace

// Being constexpr, the table is ready before any dynamic initialisation runs.
constexpr MastTable<AreaMissionMast> AreaMissionMast::TABLE{"MastAreaMission", FIELDS};

AreaMissionMast::~AreaMissionMast() = default;

void AreaMissionMast::set(const int& areaMissionId, const std::string& missionText, const int& missionType,
                          const int& areaMapId, const int& targetId, const int& targetScore, const int& count,
                          const int& rewardCommodityId, const int& rewardAmount)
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

void AreaMissionMast::make(const rapidjson::Value& source,
                           const std::function<void(AreaMissionMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string AreaMissionMast::toString() const
{
    // Values match the format by position: 7, "Go", 1, 2, 3, 400, 5, 6, 1 gives
    // "7,Go,1,2,3,400,5,6,1".
    return MastFormat::format("%d,%s,%d,%d,%d,%d,%d,%d,%d", areaMissionId, missionText.c_str(), missionType,
                              areaMapId, targetId, targetScore, count, rewardCommodityId, rewardAmount);
}
