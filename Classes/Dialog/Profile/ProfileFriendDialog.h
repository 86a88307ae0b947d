#pragma once
// The profile of a friend's profile.

#include "Dialog/Profile/ProfileBaseDialog.h"

class SimplePlayerData;

class ProfileFriendDialog : public ProfileBaseDialog
{
  public:
    /// The profile of the player's summary; null when the summary is null or init fails.
    static ProfileFriendDialog* createWithFriendData(const SimplePlayerData* summary);
    bool initWithFriendData(const SimplePlayerData* summary);

  protected:
    ProfileFriendDialog() = default;
    std::string getMotionName() override { return "dlg_profile_friend"; }
};
