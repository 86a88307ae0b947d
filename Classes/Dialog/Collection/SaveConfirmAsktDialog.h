#pragma once
// Asks before a saved slot is overwritten: OK closes with 0, cancel with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SaveConfirmAsktDialog : public BaseDialog
{
  public:
    /// Null when the build fails.
    static SaveConfirmAsktDialog* create();
    /// The part of the main player holding the buttons.
    [[nodiscard]] std::string getLayoutName() const { return "dlg_save_confirm_ask"; }

  protected:
    SaveConfirmAsktDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_save_confirm"; }
    std::string getMotionName() override { return "ask"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
