/*
 * Reads dinner daily missions into the members inherited from DailyMissionMast, from which set()
 * and toString() come as well.
 */
#include "Master/DinnerDailyMissionMast.h"

#include "Master/MastReader.h"

namespace {

// A row with challengeStarMin 1 and challengeStarMax 3 ends with starMin 1 and starMax 3.
constexpr MastField<DailyMissionMast> FIELDS[] = {
    {"dailyMissionId", &DailyMissionMast::dailyMissionId},
    {"missionText", &DailyMissionMast::missionText},
    {"missionType", &DailyMissionMast::missionType},
    {"countMin", &DailyMissionMast::countMin},
    {"countMax", &DailyMissionMast::countMax},
    {"countStep", &DailyMissionMast::countStep},
    {"rewardCommodityId", &DailyMissionMast::rewardCommodityId},
    {"rewardAmount", &DailyMissionMast::rewardAmount},
    {"weight", &DailyMissionMast::weight},
    {"challengeStarMin", &DailyMissionMast::starMin},
    {"challengeStarMax", &DailyMissionMast::starMax},
};

} // namespace

constexpr MastTable<DailyMissionMast> DinnerDailyMissionMast::TABLE{"MastDinnerDailyMission", FIELDS};

DinnerDailyMissionMast::~DinnerDailyMissionMast() = default;

void DinnerDailyMissionMast::make(const rapidjson::Value& source,
                                  const std::function<void(DinnerDailyMissionMast*)>& callback)
{
    // This class's TABLE hides the inherited one; without it the name would select
    // "MastDailyMission".
    MastReader::make(source, TABLE, callback);
}
