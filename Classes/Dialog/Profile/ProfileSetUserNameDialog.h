#pragma once
// A new player chooses a name; the name rule and the request are the profile's own.

#include "UI/NoTutorialBaseDialog.h"

class ProfileSetUserNameDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static ProfileSetUserNameDialog* create();

  protected:
    ProfileSetUserNameDialog() = default;
};
