#pragma once
// Tells that the board's second map has opened. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SugorokuOpenSecondMapDialog : public BaseDialog
{
  public:
    /// A new notice; null when init fails.
    static SugorokuOpenSecondMapDialog* create();

  protected:
    SugorokuOpenSecondMapDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_open_secondmap"; }
    std::string getMotionName() override { return "dlg_sugoroku_open_secondmap"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({"dlg_sugoroku_open_secondmap_op_1", "button_common_ok_1", E_RESULT_OK});
    }
};
