#pragma once
// The account-link screen; closes with 0. Its connect and disconnect buttons are the account link's own.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class ProfileConnectDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static ProfileConnectDialog* create();

  protected:
    ProfileConnectDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_connect"; }
    std::string getMotionName() override { return "dlg_connet"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
