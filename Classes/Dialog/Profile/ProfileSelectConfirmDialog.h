#pragma once
// Confirms the save the player chose when the provider account owns another
// one: OK closes with 0, cancel with 1.

#include "Dialog/Profile/ProfileConnectBaseDialog.h"

#include <string>

class ProfileSelectConfirmDialog : public ProfileConnectBaseDialog
{
  public:
    /// The confirmation of a save: the provider's (linked true) or this device's; null when init fails.
    static ProfileSelectConfirmDialog* createWithProfile(const ProfileData& summary, bool linked);
    bool initWithProfile(const ProfileData& summary, bool linked);

  protected:
    ProfileSelectConfirmDialog() = default;
    std::string getMotionName() override;

  private:
    int _connectType = 0;
};
