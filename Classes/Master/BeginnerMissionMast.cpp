/*
 * Fills beginner mission rows from JSON through a table of keys and member pointers, which make()
 * passes to MastReader together with the caller's callback. set() and toString() don't use the
 * table, so their field order has to be kept in step with it by hand.
 */
#include "Master/BeginnerMissionMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// Each key must match the JSON spelling; the member pointer's type tells an int field from a text
// one.
constexpr MastField<BeginnerMissionMast> FIELDS[] = {
    {"beginnerMissionId", &BeginnerMissionMast::beginnerMissionId},
    {"missionText", &BeginnerMissionMast::missionText},
    {"tutorialImageName", &BeginnerMissionMast::tutorialImageName},
    {"missionType", &BeginnerMissionMast::missionType},
    {"count", &BeginnerMissionMast::count},
};

} // namespace

constexpr MastTable<BeginnerMissionMast> BeginnerMissionMast::TABLE{"MastBeginnerMission", FIELDS};

BeginnerMissionMast::~BeginnerMissionMast() = default;

void BeginnerMissionMast::set(const int& beginnerMissionId, const std::string& missionText,
                              const std::string& tutorialImageName, const int& missionType, const int& count)
{
    this->beginnerMissionId = beginnerMissionId;
    this->missionText = missionText;
    this->tutorialImageName = tutorialImageName;
    this->missionType = missionType;
    this->count = count;
}

void BeginnerMissionMast::make(const rapidjson::Value& source,
                               const std::function<void(BeginnerMissionMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string BeginnerMissionMast::toString() const
{
    // Commas inside the texts are not escaped, so the result can't be split back reliably.
    return MastFormat::format("%d,%s,%s,%d,%d", beginnerMissionId, missionText.c_str(),
                              tutorialImageName.c_str(), missionType, count);
}
