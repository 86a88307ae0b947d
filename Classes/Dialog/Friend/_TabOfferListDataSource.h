#pragma once
// The rows of the requests I sent: each player with the profile button and
// the withdraw button, enabled while the request is still held.

#include "Dialog/Friend/_FriendRowDataSource.h"

class _TabOfferListDataSource : public _FriendRowDataSource
{
  public:
    static constexpr const char* WITHDRAW_BUTTON = "button_friend_application_del";

    std::string getAnmName() override { return "set_user_9/set_2_application"; }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts.push_back(PROFILE_BUTTON);
        parts.push_back(WITHDRAW_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;
};
