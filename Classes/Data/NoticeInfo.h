#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"

class LoginBonusRewardMast;

/// Login bonuses, notices and banners: the login-bonus reward table.
class NoticeInfo
{
  public:
    using LoginBonusRewardList = GroupedMastMap<int, LoginBonusRewardMast>::List;

    /// The holder the game manager owns.
    static NoticeInfo* getInstance();
    NoticeInfo();
    virtual ~NoticeInfo();

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastLoginBonusReward" to their key's list, in arrival order.
    void AddLoginBonusRewardMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const LoginBonusRewardList* GetLoginBonusRewardMast(int loginBonusId) const;

  private:
    GroupedMastMap<int, LoginBonusRewardMast> _loginBonusRewardRows;
};
