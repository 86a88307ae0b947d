/*
 * Reads daily mission candidates from JSON by way of a table of keys and member pointers that
 * make() passes to the shared reader. The dinner variant derives from this class and fills the
 * same members from its own table, so a changed or removed member affects both key lists. set()
 * and toString() work on the row alone and touch neither JSON nor the table.
 */
#include "Master/DailyMissionMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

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
    {"starMin", &DailyMissionMast::starMin},
    {"starMax", &DailyMissionMast::starMax},
};

} // namespace

constexpr MastTable<DailyMissionMast> DailyMissionMast::TABLE{"MastDailyMission", FIELDS};

// Virtual in the header, because DinnerDailyMissionMast derives from this class: deleting such a
// row through a DailyMissionMast pointer must run the derived destructor first.
DailyMissionMast::~DailyMissionMast() = default;

void DailyMissionMast::set(const int& dailyMissionId, const std::string& missionText, const int& missionType,
                           const int& countMin, const int& countMax, const int& countStep,
                           const int& rewardCommodityId, const int& rewardAmount, const int& weight,
                           const int& starMin, const int& starMax)
{
    this->dailyMissionId = dailyMissionId;
    // Copies the text, so the caller's string may change or go away afterwards.
    this->missionText = missionText;
    this->missionType = missionType;
    this->countMin = countMin;
    this->countMax = countMax;
    this->countStep = countStep;
    this->rewardCommodityId = rewardCommodityId;
    this->rewardAmount = rewardAmount;
    this->weight = weight;
    this->starMin = starMin;
    this->starMax = starMax;
}

void DailyMissionMast::make(const rapidjson::Value& source,
                            const std::function<void(DailyMissionMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string DailyMissionMast::toString() const
{
    return MastFormat::format("%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d", dailyMissionId, missionText.c_str(),
                              missionType, countMin, countMax, countStep, rewardCommodityId, rewardAmount,
                              weight, starMin, starMax);
}
