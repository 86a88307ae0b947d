/*
 * Supplies the key-to-member list for go-go event rewards, from which MastReader builds the rows
 * that make delivers.
 */
#include "Master/GogoPomuRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// For an element {"gogoPomuType":2,"amount":5}, the two middle keys are searched for and not
// found, "amount" then matches at the cursor, and toString gives "2,0,0,5".
constexpr MastField<GogoPomuRewardMast> FIELDS[] = {
    {"gogoPomuType", &GogoPomuRewardMast::gogoPomuType},
    {"commodityId", &GogoPomuRewardMast::commodityId},
    {"paramId", &GogoPomuRewardMast::paramId},
    {"amount", &GogoPomuRewardMast::amount},
};

} // namespace

constexpr MastTable<GogoPomuRewardMast> GogoPomuRewardMast::TABLE{"MastGogoPomuReward", FIELDS};

GogoPomuRewardMast::~GogoPomuRewardMast() = default;

void GogoPomuRewardMast::set(const int& gogoPomuType, const int& commodityId, const int& paramId,
                             const int& amount)
{
    this->gogoPomuType = gogoPomuType;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
}

void GogoPomuRewardMast::make(const rapidjson::Value& source,
                              const std::function<void(GogoPomuRewardMast*)>& callback)
{
    // Rows go to the callback one at a time, so those already delivered stay with it if a later
    // one throws.
    MastReader::make(source, TABLE, callback);
}

std::string GogoPomuRewardMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d", gogoPomuType, commodityId, paramId, amount);
}
