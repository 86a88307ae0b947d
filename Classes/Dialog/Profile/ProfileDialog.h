#pragma once
// My own profile.

#include "Dialog/Profile/ProfileBaseDialog.h"

class ProfileDialog : public ProfileBaseDialog
{
  public:
    /// My profile; null when init fails.
    static ProfileDialog* create();
    bool init() override;

  protected:
    ProfileDialog() = default;
    std::string getMotionName() override { return "dlg_profile_my"; }
};
