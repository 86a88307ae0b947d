#pragma once
// The option menu; its entries and sub-dialogs are the options' own. Its close tells
// the screens that wait for it.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class OptionDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static OptionDialog* create();


  protected:
    OptionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_option.ssbp"; }
    std::string getDataKey() override { return "ui_menu_option"; }
    std::string getSsaeName() override { return "anm_dlg_option"; }
    std::string getMotionName() override { return "dlg_option_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;
};
