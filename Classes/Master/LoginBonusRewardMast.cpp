/*
 * Declares how a login bonus reward is read from JSON and delegates the work to MastReader through
 * make.
 */
#include "Master/LoginBonusRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// Order affects speed, not the result. If an element starts with "day" before "loginBonusId", the
// first field misses at the cursor and is found by name; from then on the remaining fields of that
// element are searched by name too.
constexpr MastField<LoginBonusRewardMast> FIELDS[] = {
    {"loginBonusId", &LoginBonusRewardMast::loginBonusId},
    {"day", &LoginBonusRewardMast::day},
    {"commodityId", &LoginBonusRewardMast::commodityId},
    {"paramId", &LoginBonusRewardMast::paramId},
    {"amount", &LoginBonusRewardMast::amount},
};

} // namespace

constexpr MastTable<LoginBonusRewardMast> LoginBonusRewardMast::TABLE{"MastLoginBonusReward", FIELDS};

LoginBonusRewardMast::~LoginBonusRewardMast() = default;

void LoginBonusRewardMast::set(const int& loginBonusId, const int& day, const int& commodityId,
                               const int& paramId, const int& amount)
{
    this->loginBonusId = loginBonusId;
    this->day = day;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
}

void LoginBonusRewardMast::make(const rapidjson::Value& source,
                                const std::function<void(LoginBonusRewardMast*)>& callback)
{
    // This overload keeps every row, so several rewards for the same bonus and day all reach the
    // callback.
    MastReader::make(source, TABLE, callback);
}

std::string LoginBonusRewardMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d,%d", loginBonusId, day, commodityId, paramId, amount);
}
