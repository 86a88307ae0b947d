#pragma once
// The profile of another player's profile.

#include "Dialog/Profile/ProfileBaseDialog.h"

class SimplePlayerData;

class ProfileOtherDialog : public ProfileBaseDialog
{
  public:
    /// The profile of the player's summary; null when the summary is null or init fails.
    static ProfileOtherDialog* createWithSimplePlayerData(const SimplePlayerData* summary);
    bool initWithSimplePlayerData(const SimplePlayerData* summary);

  protected:
    ProfileOtherDialog() = default;
    std::string getMotionName() override { return "dlg_profile_other"; }
};
