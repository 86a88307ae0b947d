#pragma once
// Tells that a new app version must be installed; its button opens the update page. The back key
// cannot close it.

#include "UI/NoTutorialBaseDialog.h"

#include <string>

class UpdateDialog : public NoTutorialBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static UpdateDialog* create();
    bool init() override;
    bool getAndroidBackKeyDisable() override { return true; }

  protected:
    UpdateDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_update"; }
    std::string getMotionName() override { return "dlg_update"; }
};
