#pragma once
// Asks whether to go back to the title: OK closes with 0, cancel with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class AskTitleBackDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static AskTitleBackDialog* create();

  protected:
    AskTitleBackDialog() = default;
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_option"; }
    std::string getMotionName() override { return "dlg_option_ask_titleback"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
