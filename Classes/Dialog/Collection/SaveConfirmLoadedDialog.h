#pragma once
// Says that my companion set has been loaded; OK closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class SaveConfirmLoadedDialog : public NoTutorialBaseDialog
{
  public:
    /// Null when the build fails.
    static SaveConfirmLoadedDialog* create();
    /// The part of the main player holding the button.
    [[nodiscard]] std::string getLayoutName() const { return "dlg_save_confirm_loaded"; }

  protected:
    SaveConfirmLoadedDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_save_confirm"; }
    std::string getMotionName() override { return "loaded"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
