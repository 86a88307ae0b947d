/*
 * Builds beginner mission reward rows from JSON: make() gives MastReader the key table, and each
 * finished row goes to the callback. set() and toString() repeat the table's field order by hand,
 * so the three must change together.
 */
#include "Master/BeginnerMissionRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<BeginnerMissionRewardMast> FIELDS[] = {
    {"beginnerMissionId", &BeginnerMissionRewardMast::beginnerMissionId},
    {"commodityId", &BeginnerMissionRewardMast::commodityId},
    {"paramId", &BeginnerMissionRewardMast::paramId},
    {"amount", &BeginnerMissionRewardMast::amount},
};

} // namespace

constexpr MastTable<BeginnerMissionRewardMast> BeginnerMissionRewardMast::TABLE{"MastBeginnerMissionReward",
                                                                            FIELDS};

BeginnerMissionRewardMast::~BeginnerMissionRewardMast() = default;

// All parameters are ints, so the compiler won't notice two swapped arguments; the order is that
// of the table.
void BeginnerMissionRewardMast::set(const int& beginnerMissionId, const int& commodityId, const int& paramId,
                                    const int& amount)
{
    this->beginnerMissionId = beginnerMissionId;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
}

void BeginnerMissionRewardMast::make(const rapidjson::Value& source,
                                     const std::function<void(BeginnerMissionRewardMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string BeginnerMissionRewardMast::toString() const
{
    // Mission 3, commodity 10, param 0 and amount 2 give "3,10,0,2".
    return MastFormat::format("%d,%d,%d,%d", beginnerMissionId, commodityId, paramId, amount);
}
