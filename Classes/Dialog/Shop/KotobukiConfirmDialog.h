#pragma once
// Asks whether to leave the super offer: OK 0, cancel 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class KotobukiConfirmDialog : public NoTutorialBaseDialog
{
  public:
    /// A new question; null when init fails.
    static KotobukiConfirmDialog* create();

  protected:
    KotobukiConfirmDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_kotobuki_confirm"; }
    std::string getMotionName() override { return "dlg_kotobuki_confirm"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
