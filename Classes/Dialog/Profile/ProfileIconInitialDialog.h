#pragma once
// A new player chooses a first picture; the picture list is the profile's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class ProfileIconInitialDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static ProfileIconInitialDialog* create();
    /// The dialog belongs to the tutorial step that opened it; opening it resumes no step.
    void opened() override { setTapable(true); }

  protected:
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_prof_icon"; }
    std::string getMotionName() override { return "dlg_prof_icon_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    ProfileIconInitialDialog() = default;
};
