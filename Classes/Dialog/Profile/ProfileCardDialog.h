#pragma once
// My profile card as the collection opens it: the card and its close button.
// The card's own contents belong to the profile screens.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class ProfileCardDialog : public BaseDialog
{
  public:
    /// Null when the build fails.
    static ProfileCardDialog* create();
    /// Whether the card's event background is open; none is yet.
    [[nodiscard]] static bool isOpenEventBg() { return false; }

  protected:
    ProfileCardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_profile_card"; }
    std::string getMotionName() override { return "dlg_profile_card"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
