/*
 * Defines the eight columns of a companion mission row, seven integers and the mission text, and
 * has MastReader fill them. make streams the rows to the callback and stores nothing itself. The
 * map range is taken as two separate numbers, with no check here that the minimum is not above the
 * maximum.
 */
#include "Master/OtomoPomuMissionMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// The text sits between integers, and the same position is repeated in set and toString; keep the
// three in step when columns change.
constexpr MastField<OtomoPomuMissionMast> FIELDS[] = {
    {"otomoPomuMissionId", &OtomoPomuMissionMast::otomoPomuMissionId},
    {"targetMapIdMin", &OtomoPomuMissionMast::targetMapIdMin},
    {"targetMapIdMax", &OtomoPomuMissionMast::targetMapIdMax},
    {"missionText", &OtomoPomuMissionMast::missionText},
    {"missionType", &OtomoPomuMissionMast::missionType},
    {"targetCount", &OtomoPomuMissionMast::targetCount},
    {"rewardCommodityId", &OtomoPomuMissionMast::rewardCommodityId},
    {"rewardAmount", &OtomoPomuMissionMast::rewardAmount},
};

} // namespace

constexpr MastTable<OtomoPomuMissionMast> OtomoPomuMissionMast::TABLE{"MastOtomoPomuMission", FIELDS};

OtomoPomuMissionMast::~OtomoPomuMissionMast() = default;

void OtomoPomuMissionMast::set(const int& otomoPomuMissionId, const int& targetMapIdMin,
                               const int& targetMapIdMax, const std::string& missionText,
                               const int& missionType, const int& targetCount, const int& rewardCommodityId,
                               const int& rewardAmount)
{
    // Seven of the eight arguments are of type int, so the compiler does not notice two of them
    // swapped in a call.
    this->otomoPomuMissionId = otomoPomuMissionId;
    this->targetMapIdMin = targetMapIdMin;
    this->targetMapIdMax = targetMapIdMax;
    this->missionText = missionText;
    this->missionType = missionType;
    this->targetCount = targetCount;
    this->rewardCommodityId = rewardCommodityId;
    this->rewardAmount = rewardAmount;
}

void OtomoPomuMissionMast::make(const rapidjson::Value& source,
                                const std::function<void(OtomoPomuMissionMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string OtomoPomuMissionMast::toString() const
{
    // The %s must stay fourth, matching missionText; the format attribute on MastFormat::format
    // lets the compiler check the arguments against the pattern.
    return MastFormat::format("%d,%d,%d,%s,%d,%d,%d,%d", otomoPomuMissionId, targetMapIdMin, targetMapIdMax,
                              missionText.c_str(), missionType, targetCount, rewardCommodityId, rewardAmount);
}
