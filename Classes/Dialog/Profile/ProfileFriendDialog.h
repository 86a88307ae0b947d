#pragma once
// A friend's profile: the common profile, the picture and name, and the
// remove button (or, for a friend linked through the social network, its
// badge instead). Removing asks first, then tells the server, and on success
// drops the friend and tells every screen.

#include "Dialog/Profile/ProfileBaseDialog.h"

class SimplePlayerData;

class ProfileFriendDialog : public ProfileBaseDialog
{
  public:
    /// The profile of the player's summary (copied); null when the summary is null or init fails.
    static ProfileFriendDialog* createWithFriendData(const SimplePlayerData* summary);
    bool initWithFriendData(const SimplePlayerData* summary);

    AnimationPlayer* getLayout() override { return motionLayout(); }
    bool enableTitleChange() override { return false; }

  protected:
    ProfileFriendDialog() = default;
    std::string getMotionName() override { return "dlg_profile_friend"; }

  private:
    void askToRemove();
};
