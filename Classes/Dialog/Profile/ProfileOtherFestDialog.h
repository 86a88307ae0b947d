#pragma once
// The profile of a festival member: another player's profile with a friend request
// button, enabled only while the member's record in the festival holder says a
// request may be sent (status 1). A sent request sets that record to 4.

#include "Dialog/Profile/ProfileBaseDialog.h"

class SimplePlayerData;

class ProfileOtherFestDialog : public ProfileBaseDialog
{
  public:
    /// The profile of the member's summary (copied); null when the summary is null or init fails.
    static ProfileOtherFestDialog* createWithSimplePlayerData(const SimplePlayerData* summary);
    bool initWithSimplePlayerData(const SimplePlayerData* summary);

    AnimationPlayer* getLayout() override { return motionLayout(); }
    bool enableTitleChange() override { return false; }
    /// Sends a friend request to the member.
    void friendOffer(const SimplePlayerData* summary);
    FriendData* findMember(const std::string& playerId) override;

  protected:
    ProfileOtherFestDialog() = default;
    std::string getMotionName() override { return "dlg_profile_other_fes"; }
};
