#include "Master/PowerDailyMissionRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PowerDailyMissionRewardMast> FIELDS[] = {
    {"missionId", &PowerDailyMissionRewardMast::missionId},
    {"commodityId", &PowerDailyMissionRewardMast::commodityId},
    {"paramId", &PowerDailyMissionRewardMast::paramId},
    {"amount", &PowerDailyMissionRewardMast::amount},
};

} // namespace

constexpr MastTable<PowerDailyMissionRewardMast> PowerDailyMissionRewardMast::TABLE{"MastPowerDailyMissionReward",
                                                                                FIELDS};

PowerDailyMissionRewardMast::~PowerDailyMissionRewardMast() = default;

void PowerDailyMissionRewardMast::set(const int& missionId, const int& commodityId, const int& paramId,
                                      const int& amount)
{
    this->missionId = missionId;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
}

void PowerDailyMissionRewardMast::make(const rapidjson::Value& source,
                                       const std::function<void(PowerDailyMissionRewardMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string PowerDailyMissionRewardMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d", missionId, commodityId, paramId, amount);
}
