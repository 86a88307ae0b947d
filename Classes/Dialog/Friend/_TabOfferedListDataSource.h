#pragma once
// The rows of the requests I received: each player with the profile button
// and the accept and refuse buttons.

#include "Dialog/Friend/_FriendRowDataSource.h"

class _TabOfferedListDataSource : public _FriendRowDataSource
{
  public:
    static constexpr const char* ACCEPT_BUTTON = "button_friend_approval_ok";
    static constexpr const char* REFUSE_BUTTON = "button_friend_approval_no";

    std::string getAnmName() override { return "set_user_9/set_3_approval"; }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts.push_back(PROFILE_BUTTON);
        parts.push_back(ACCEPT_BUTTON);
        parts.push_back(REFUSE_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;
};
