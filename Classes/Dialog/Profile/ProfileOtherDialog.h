#pragma once
// Another player's profile: the common profile, the picture and the name.

#include "Dialog/Profile/ProfileBaseDialog.h"

class SimplePlayerData;

class ProfileOtherDialog : public ProfileBaseDialog
{
  public:
    /// The profile of the player's summary (copied); null when the summary is null or init fails.
    static ProfileOtherDialog* createWithSimplePlayerData(const SimplePlayerData* summary);
    bool initWithSimplePlayerData(const SimplePlayerData* summary);

    AnimationPlayer* getLayout() override { return motionLayout(); }
    bool enableTitleChange() override { return false; }

  protected:
    ProfileOtherDialog() = default;
    std::string getMotionName() override { return "dlg_profile_other"; }
};
