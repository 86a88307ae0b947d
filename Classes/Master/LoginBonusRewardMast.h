#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// The reward of one day of a login bonus.
class LoginBonusRewardMast
{
  public:
    int loginBonusId = 0;
    /// Day of the bonus.
    int day = 0;
    int commodityId = 0;
    int paramId = 0;
    int amount = 0;

    LoginBonusRewardMast() = default;
    virtual ~LoginBonusRewardMast();

    /// Assigns every field, in field order.
    void set(const int& loginBonusId, const int& day, const int& commodityId, const int& paramId,
             const int& amount);
    /// Reads each row of the "MastLoginBonusReward" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(LoginBonusRewardMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastLoginBonusReward" and the fields they fill, in reading order.
    static const MastTable<LoginBonusRewardMast> TABLE;
};
