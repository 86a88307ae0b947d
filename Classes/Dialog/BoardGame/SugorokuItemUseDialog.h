#pragma once
// The plain confirmation of using a board-game item: 0 use, 1 close.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SugorokuItemUseDialog : public BaseDialog
{
  public:
    /// A new confirmation; null when init fails.
    static SugorokuItemUseDialog* create();

  protected:
    SugorokuItemUseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_notice"; }
    std::string getMotionName() override { return "dlg_sugoroku_item_use"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({"dlg_sugoroku_item_notice_1", "button_sugoroku_use_1", E_RESULT_OK});
        settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    }
};
