#include "Master/PowerDailyMissionMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PowerDailyMissionMast> FIELDS[] = {
    {"missionId", &PowerDailyMissionMast::missionId},
    {"missionText", &PowerDailyMissionMast::missionText},
    {"dayOfWeek", &PowerDailyMissionMast::dayOfWeek},
    {"missionType", &PowerDailyMissionMast::missionType},
    {"targetId", &PowerDailyMissionMast::targetId},
    {"targetCount", &PowerDailyMissionMast::targetCount},
    {"startDate", &PowerDailyMissionMast::startDate},
    {"endDate", &PowerDailyMissionMast::endDate},
};

} // namespace

constexpr MastTable<PowerDailyMissionMast> PowerDailyMissionMast::TABLE{"MastPowerDailyMission", FIELDS};

PowerDailyMissionMast::~PowerDailyMissionMast() = default;

void PowerDailyMissionMast::set(const int& missionId, const std::string& missionText, const int& dayOfWeek,
                                const int& missionType, const int& targetId, const int& targetCount,
                                const long long& startDate, const long long& endDate)
{
    this->missionId = missionId;
    this->missionText = missionText;
    this->dayOfWeek = dayOfWeek;
    this->missionType = missionType;
    this->targetId = targetId;
    this->targetCount = targetCount;
    this->startDate = startDate;
    this->endDate = endDate;
}

void PowerDailyMissionMast::make(const rapidjson::Value& source,
                                 const std::function<void(PowerDailyMissionMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string PowerDailyMissionMast::toString() const
{
    return MastFormat::format("%d,%s,%d,%d,%d,%d,%lld,%lld", missionId, missionText.c_str(), dayOfWeek,
                              missionType, targetId, targetCount, startDate, endDate);
}
