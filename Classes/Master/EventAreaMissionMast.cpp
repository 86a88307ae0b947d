/*
 * Loads area mission rows from the "MastEventAreaMission" JSON array and prints them for
 * diagnostics. Loading is driven by data: the reader receives the table, which carries the array
 * name and the key-to-member pairs. The assignment method and the text dump spell out the same
 * thirteen values by hand, so the three places have to be kept in step.
 */
#include "Master/EventAreaMissionMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// The anonymous namespace keeps this name local to the source file, so other row classes can each
// have a FIELDS list of their own.
constexpr MastField<EventAreaMissionMast> FIELDS[] = {
    {"eventAreaMissionId", &EventAreaMissionMast::eventAreaMissionId},
    {"missionText", &EventAreaMissionMast::missionText},
    {"missionType", &EventAreaMissionMast::missionType},
    {"missionGroupId", &EventAreaMissionMast::missionGroupId},
    {"notice", &EventAreaMissionMast::notice},
    {"areaMapId", &EventAreaMissionMast::areaMapId},
    {"targetId", &EventAreaMissionMast::targetId},
    {"targetScore", &EventAreaMissionMast::targetScore},
    {"count", &EventAreaMissionMast::count},
    {"rewardCommodityId", &EventAreaMissionMast::rewardCommodityId},
    {"rewardParamId", &EventAreaMissionMast::rewardParamId},
    {"rewardAmount", &EventAreaMissionMast::rewardAmount},
    {"addInfo", &EventAreaMissionMast::addInfo},
};

} // namespace

constexpr MastTable<EventAreaMissionMast> EventAreaMissionMast::TABLE{"MastEventAreaMission", FIELDS};

EventAreaMissionMast::~EventAreaMissionMast() = default;

// Every value is overwritten, so a reused row keeps nothing from its earlier contents. areaMapId
// sits between notice and targetId, all ints, so a call that leaves it out of place is not caught
// by the compiler.
void EventAreaMissionMast::set(const int& eventAreaMissionId, const std::string& missionText,
                               const int& missionType, const int& missionGroupId, const int& notice,
                               const int& areaMapId, const int& targetId, const int& targetScore,
                               const int& count, const int& rewardCommodityId, const int& rewardParamId,
                               const int& rewardAmount, const std::string& addInfo)
{
    this->eventAreaMissionId = eventAreaMissionId;
    this->missionText = missionText;
    this->missionType = missionType;
    this->missionGroupId = missionGroupId;
    this->notice = notice;
    this->areaMapId = areaMapId;
    this->targetId = targetId;
    this->targetScore = targetScore;
    this->count = count;
    this->rewardCommodityId = rewardCommodityId;
    this->rewardParamId = rewardParamId;
    this->rewardAmount = rewardAmount;
    this->addInfo = addInfo;
}

void EventAreaMissionMast::make(const rapidjson::Value& source,
                                const std::function<void(EventAreaMissionMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventAreaMissionMast::toString() const
{
    // For id 3, text "Win", type 1, group 4, notice 0 and map 12 the line starts "3,Win,1,4,0,12";
    // the map comes sixth.
    return MastFormat::format("%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s", eventAreaMissionId,
                              missionText.c_str(), missionType, missionGroupId, notice, areaMapId, targetId,
                              targetScore, count, rewardCommodityId, rewardParamId, rewardAmount,
                              addInfo.c_str());
}
